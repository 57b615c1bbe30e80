# Installs the build afresh into a scratch directory, so that files left over
# from an earlier install cannot hide a missing one.
# Usage: cmake -DBUILD_DIR=... -DCONFIG=... -DTREE=... -P install_scratch_tree.cmake
file(REMOVE_RECURSE "${TREE}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${TREE}"
    COMMAND_ERROR_IS_FATAL ANY)

# The Debian package's own files come from debian/ alone.
foreach(debian_only share/lintian share/doc/veldrim/changelog.Debian.gz share/doc/veldrim/copyright)
    if(EXISTS "${TREE}/${debian_only}")
        message(FATAL_ERROR "a plain install installs the Debian package's ${debian_only}")
    endif()
endforeach()
