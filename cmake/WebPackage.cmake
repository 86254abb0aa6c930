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
add_custom_target(page_files ALL DEPENDS "${ng_font}" ${ng_page_shell_copies})

file(GLOB_RECURSE ng_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
target_sources(nightgrill PRIVATE ${CMAKE_SOURCE_DIR}/web/PageBridge.cpp)
add_dependencies(nightgrill page_files)
set_target_properties(nightgrill PROPERTIES
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${NG_PAGE_DIR}"
    LINK_DEPENDS "${ng_font};${ng_assets}")
target_link_options(nightgrill PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -lidbfs.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/page-files/fonts@/fonts"
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
    # SDL's audio driver calls these JS functions; Emscripten's own SDL port would add them.
    # (From a file: their names start with '$', which no quoting carries through to the shell.)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/library-functions.json)
