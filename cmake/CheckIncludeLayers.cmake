# Fails when a folder of game/ includes one above it: the areas stand in layers, lowest first,
# and an area includes only areas below it, so no folder of game/ includes a folder that includes
# it back. Common holds what every area shares and includes no other; Root, the composition
# root, stands above every area. A new area gets its place in this list.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckIncludeLayers.cmake
set(layers Common Tool GameBG Audio Dialog Market Food BBQ Home StartGame Root)
set(include_line "^[ \t]*#[ \t]*include[ \t]*\"game/([^/\"]+)/.*")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/game ${SOURCE_DIR}/game/*.h
     ${SOURCE_DIR}/game/*.cpp)
list(SORT files)
set(problems 0)
foreach(file IN LISTS files)
    if(NOT file MATCHES "/")
        continue()
    endif()
    string(REGEX MATCH "^[^/]+" area ${file})
    list(FIND layers ${area} rank)
    if(rank EQUAL -1)
        message("game/${file}: the area ${area} has no place in the layers")
        math(EXPR problems "${problems} + 1")
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/game/${file} includes REGEX "${include_line}")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "${include_line}" "\\1" used "${line}")
        list(FIND layers ${used} used_rank)
        if(used_rank EQUAL -1)
            message("game/${file}: ${line}: ${used} has no place in the layers")
        elseif(used_rank GREATER rank)
            message("game/${file}: ${line}: ${area} includes ${used}, which stands above it")
        else()
            continue()
        endif()
        math(EXPR problems "${problems} + 1")
    endforeach()
endforeach()

if(problems GREATER 0)
    list(JOIN layers " < " order)
    message(FATAL_ERROR "${problems} include(s) against the layers, lowest first: ${order}")
endif()
