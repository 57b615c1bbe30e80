# The date that the Windows downloads carry wherever a format asks for one, so
# that the same source gives the same bytes whenever and wherever it is built:
# SOURCE_DATE_EPOCH as the builder sets it, else the time of the source's
# last commit, else that of its top CMakeLists.txt (a tree without history).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VELDRIM_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE top RESULT_VARIABLE status
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    # Only the source's own history: a tree unpacked inside another
    # repository is not one of its commits.
    if(GIT_FOUND AND status EQUAL 0 AND top STREQUAL PROJECT_SOURCE_DIR)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE VELDRIM_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
    else()
        file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt VELDRIM_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()
if(NOT VELDRIM_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${VELDRIM_SOURCE_DATE_EPOCH}")
endif()
