# The Windows downloads are made with CPack. The Debian package is built from
# debian/ with dpkg-buildpackage (scripts/build-package.sh).
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
    return()
endif()

# The Debian package's version is its changelog's latest entry, whose upstream
# part must be this version, so that the package and the program cannot
# disagree. The upstream tarball has no debian/, and needs no check.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${changelog})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} changelog_entry LIMIT_COUNT 1)
    if(NOT changelog_entry MATCHES "^veldrim \\(([^-]+)-[^)]+\\) ")
        message(FATAL_ERROR "debian/changelog does not begin with an entry "
                            "\"veldrim (VERSION-REVISION) ...\": ${changelog_entry}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "debian/changelog's latest entry is version ${CMAKE_MATCH_1}, "
                            "the project's is ${PROJECT_VERSION}")
    endif()
endif()
