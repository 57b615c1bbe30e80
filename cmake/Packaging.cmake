# The Debian package, made from the install rules with `cpack -G DEB`.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veldrim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision is the changelog's: its latest entry must be this
# version, so that the package and its changelog cannot disagree.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog_entry LIMIT_COUNT 1)
if(NOT changelog_entry MATCHES "^veldrim \\(([^-]+)-([^)]+)\\) ")
    message(FATAL_ERROR "packaging/debian/changelog does not begin with an entry "
                        "\"veldrim (VERSION-REVISION) ...\": ${changelog_entry}")
endif()
set(changelog_version ${CMAKE_MATCH_1})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
if(NOT changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/debian/changelog's latest entry is version "
                        "${changelog_version}, the project's is ${PROJECT_VERSION}")
endif()
set(CPACK_PACKAGE_VENDOR "Veldrim developers")
set(CPACK_PACKAGE_CONTACT "Veldrim developers <veldrim@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The program is installed in /usr/bin, which section games does not allow.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small astrology oracle for the desktop")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "VELDRIM answers a question with one of 31 astrological references drawn at
random: a heavenly body, a zodiac sign, an element, a mode or a polarity,
with its keywords and a counsel for the question's category. The
interpretation can be edited and appended to a plain text file.")
# The libraries come from dpkg-shlibdeps; Qt loads its window-system plugin at
# run time, which no library dependency reveals.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The face the window falls back on for its bold captions, and Qt's Wayland
# plugin, without which a Wayland desktop runs the program through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")

include(CPack)
