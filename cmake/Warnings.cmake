# The warnings the project's own code compiles with, through one interface
# target; VELDRIM_WERROR makes them errors (`make test` turns it on).
option(VELDRIM_WERROR "Treat compiler warnings as errors" OFF)

add_library(veldrim_warnings INTERFACE)
target_compile_options(veldrim_warnings INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;$<$<BOOL:${VELDRIM_WERROR}>:-Werror>>)

# Links veldrim_warnings into every target that compiles code of this
# project, in DIRECTORY and below; third-party code built along (GoogleTest
# in the cross build) keeps its own flags.
function(veldrim_warn_targets directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(source_dir ${target} SOURCE_DIR)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source_dir} ours)
        if(ours AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
            target_link_libraries(${target} PRIVATE veldrim_warnings)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        veldrim_warn_targets(${subdirectory})
    endforeach()
endfunction()
