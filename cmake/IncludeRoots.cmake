# Each library offers its headers from an include root of its own in the
# build tree, holding links to the source files and folders it offers under
# their own paths (include-roots/veldrim_engine/engine -> engine/). A target
# sees the headers of what it links and nothing else, so that an include
# across the layers (the engine including the journal, say) fails to compile.

# Gives TARGET the include root that offers PATHS, relative to the project's
# top folder.
function(veldrim_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
    foreach(path IN LISTS ARGN)
        cmake_path(GET path PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
