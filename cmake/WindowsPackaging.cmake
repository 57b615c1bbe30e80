# The Windows downloads, made from the install rules with CPack: a zip of
# veldrim.exe, README.txt and LICENSE.txt, and an installer built with NSIS.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME veldrim)
set(CPACK_PACKAGE_VENDOR "Veldrim developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME veldrim-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY VELDRIM)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY VELDRIM)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_PACKAGE_NAME VELDRIM)
set(CPACK_NSIS_DISPLAY_NAME VELDRIM)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# The sun, as the program's own file shows it.
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/packaging/windows/veldrim.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
# The class of the program's main window, as ui/win32 registers it, by which
# the installer and uninstaller tell that VELDRIM runs (check-windows.sh
# starts the program and sees them find it).
set(CPACK_VELDRIM_WINDOW_CLASS veldrim)
# The same source gives the same downloads: veldrim.exe carries the source's
# date, stripped too, and the zip is written anew with that date and no
# owners (the installer keeps no dates, see its script).
include(${CMAKE_CURRENT_LIST_DIR}/WindowsSourceDate.cmake)
set(CPACK_VELDRIM_SOURCE_DATE_EPOCH ${VELDRIM_SOURCE_DATE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/windows/cpack_dates.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/windows/reproducible_zip.cmake)
# Our own installer script: the stock one installs for all users and so
# needs administrator rights.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)

include(CPack)
