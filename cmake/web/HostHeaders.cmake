# A header-only library from the host for the web build: an interface target on the host's
# headers, seen through a folder holding only that library so that no host system header
# shadows Emscripten's.
function(ng_host_headers target header_dir)
    if(TARGET ${target})
        return()
    endif()
    set(view "${CMAKE_BINARY_DIR}/host-headers/${header_dir}")
    if(NOT EXISTS "${view}/${header_dir}")
        file(MAKE_DIRECTORY "${view}")
        file(CREATE_LINK "/usr/include/${header_dir}" "${view}/${header_dir}" SYMBOLIC)
    endif()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${view}"
        INTERFACE_COMPILE_DEFINITIONS "${ARGN}")
endfunction()
