# Run by CPack after it has made each download. CPack's zip records the
# builder's user and group and its members in the order they were installed;
# this writes it anew from the same files: members sorted by name, each with
# the source's date, its permissions and no owner.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
find_program(ZIP zip REQUIRED)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top)
file(GLOB_RECURSE members LIST_DIRECTORIES false RELATIVE ${CPACK_TOPLEVEL_DIRECTORY}
     ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT members)
foreach(member IN LISTS members)
    execute_process(COMMAND touch -d @${CPACK_VELDRIM_SOURCE_DATE_EPOCH} ${member}
        WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE ${package})
    # -X: no owners nor further times; the one date left is the local time
    # of day, here the universal one.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -X -9 -q ${package} ${members}
        WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
