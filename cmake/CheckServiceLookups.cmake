# Fails when a rule or view reads a service's Instance itself: services are reached one way,
# through RequireService or FindService (game/Common/RequireService.h), so a missing one is
# handled in one place. The engine's own registries (`X::Instance()`) are not services.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/CheckServiceLookups.cmake
set(allowed game/Common/RequireService.h)
set(direct_use "[A-Za-z0-9_>]::Instance([^(A-Za-z0-9_]|$)")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
     ${SOURCE_DIR}/scenes/*.h ${SOURCE_DIR}/scenes/*.cpp ${SOURCE_DIR}/app/*.h
     ${SOURCE_DIR}/app/*.cpp)
list(SORT files)
list(REMOVE_ITEM files ${allowed})
set(problems 0)
foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} uses REGEX "${direct_use}")
    foreach(line IN LISTS uses)
        string(STRIP "${line}" line)
        message("${file}: ${line}")
        math(EXPR problems "${problems} + 1")
    endforeach()
endforeach()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} direct Instance use(s): reach a service through "
                        "RequireService<T>() or, where its absence is no fault, FindService<T>()")
endif()
