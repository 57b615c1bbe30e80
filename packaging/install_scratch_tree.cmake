# Installs the build afresh into a scratch directory, so that files left over
# from an earlier install cannot hide a missing one.
# Usage: cmake -DBUILD_DIR=... -DCONFIG=... -DTREE=... -P install_scratch_tree.cmake
file(REMOVE_RECURSE "${TREE}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${TREE}"
    COMMAND_ERROR_IS_FATAL ANY)
