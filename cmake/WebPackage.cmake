# The page: nightgrill.{js,wasm,data} beside web/'s shell. The .data file holds the assets and a
# font cut to the game's characters; the save folder /data lives in IndexedDB (web/glue.js).
set(NG_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(ng_font "${CMAKE_BINARY_DIR}/page-files/fonts/NotoSansCJKsc-Regular.otf")

file(GLOB_RECURSE ng_font_sources CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/assets/*.svg
    ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h
    ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
    ${CMAKE_SOURCE_DIR}/scenes/*.cpp ${CMAKE_SOURCE_DIR}/scenes/*.h
    ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
add_custom_command(OUTPUT "${ng_font}"
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web-font.py ${CMAKE_SOURCE_DIR} "${ng_font}"
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/web-font.py ${ng_font_sources}
    COMMENT "Cutting the Chinese font to the game's characters")

file(GLOB ng_page_shell CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
    ${CMAKE_SOURCE_DIR}/web/*.js ${CMAKE_SOURCE_DIR}/web/*.svg)
set(ng_page_shell_copies "")
foreach(file ${ng_page_shell})
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${NG_PAGE_DIR}/${name}"
        COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${NG_PAGE_DIR}/${name}" DEPENDS "${file}")
    list(APPEND ng_page_shell_copies "${NG_PAGE_DIR}/${name}")
endforeach()
# The game's own pages (guide, privacy) are served beside the game's page: the game opens them
# by their path under assets/ as an address relative to the site.
file(GLOB ng_shipped_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pages/*)
foreach(file ${ng_shipped_pages})
    get_filename_component(name "${file}" NAME)
    add_custom_command(OUTPUT "${NG_PAGE_DIR}/pages/${name}"
        COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${NG_PAGE_DIR}/pages/${name}" DEPENDS "${file}")
    list(APPEND ng_page_shell_copies "${NG_PAGE_DIR}/pages/${name}")
endforeach()
add_custom_target(page_files ALL DEPENDS "${ng_font}" ${ng_page_shell_copies})

file(GLOB_RECURSE ng_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)

# Links `target` as a program of a page: TARGET.{js,wasm,data} in `folder`, the .data holding the
# files named by PRELOAD ("HOST_PATH@PAGE_PATH" each) and DEPENDS naming them for a relink.
function(ng_web_program target folder)
    cmake_parse_arguments(ARG "" "" "PRELOAD;DEPENDS" ${ARGN})
    add_dependencies(${target} page_files)
    set_target_properties(${target} PROPERTIES
        SUFFIX ".js"
        RUNTIME_OUTPUT_DIRECTORY "${folder}"
        LINK_DEPENDS "${ARG_DEPENDS}")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1
        -sENVIRONMENT=web
        # SDL's audio driver calls these JS functions; Emscripten's own SDL port would add them.
        # (From a file: their names start with '$', which no quoting carries to the shell.)
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-functions.json)
    foreach(item ${ARG_PRELOAD})
        target_link_options(${target} PRIVATE "SHELL:--preload-file ${item}")
    endforeach()
endfunction()

target_sources(nightgrill PRIVATE ${CMAKE_SOURCE_DIR}/web/PageBridge.cpp)
ng_web_program(nightgrill "${NG_PAGE_DIR}"
    PRELOAD "${CMAKE_SOURCE_DIR}/assets@/assets" "${CMAKE_BINARY_DIR}/page-files/fonts@/fonts"
    DEPENDS "${ng_font};${ng_assets}")
target_link_options(nightgrill PRIVATE
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency)
