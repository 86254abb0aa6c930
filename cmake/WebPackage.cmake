# The page: nightgrill.{js,wasm,data}, linked into program/, and web/'s shell, laid out in page/ by
# tools/web-package.py. The .data file holds the assets and a font cut to the game's characters;
# the save folder /data lives in IndexedDB (web/glue.js).
set(NG_PAGE_DIR "${CMAKE_BINARY_DIR}/page")
set(ng_program_dir "${CMAKE_BINARY_DIR}/program")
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
add_custom_target(page_files ALL DEPENDS "${ng_font}")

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
ng_web_program(nightgrill "${ng_program_dir}"
    PRELOAD "${CMAKE_SOURCE_DIR}/assets@/assets" "${CMAKE_BINARY_DIR}/page-files/fonts@/fonts"
    DEPENDS "${ng_font};${ng_assets}")
target_link_options(nightgrill PRIVATE
    -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency)

file(GLOB ng_page_shell CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css
    ${CMAKE_SOURCE_DIR}/web/*.js ${CMAKE_SOURCE_DIR}/web/*.svg ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
# The game's own pages (guide, privacy) are served beside the game's page: the game opens them
# by their path under assets/ as an address relative to the site.
file(GLOB ng_shipped_pages CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/pages/*)
add_custom_command(OUTPUT "${NG_PAGE_DIR}/index.html"
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/web-package.py ${CMAKE_SOURCE_DIR}
        "${ng_program_dir}" "${NG_PAGE_DIR}"
    DEPENDS nightgrill ${CMAKE_SOURCE_DIR}/tools/web-package.py ${ng_page_shell} ${ng_shipped_pages}
        ${CMAKE_SOURCE_DIR}/assets/art/menu/background.svg ${CMAKE_SOURCE_DIR}/assets/art/menu/sign.svg
        ${CMAKE_SOURCE_DIR}/assets/art/food/pork_belly_cooked.svg
    COMMENT "Laying out the page, its versioned files compressed")
add_custom_target(page ALL DEPENDS "${NG_PAGE_DIR}/index.html")
