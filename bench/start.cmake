# A plain program, not a Google Benchmark: the floor of the whole-process measures.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NG_BARE_DEPS REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
add_executable(bare_first_frame start/BareFirstFrame.cpp)
target_link_libraries(bare_first_frame PRIVATE PkgConfig::NG_BARE_DEPS)
ng_target_options(bare_first_frame)

ng_add_bench(process_bench start/ProcessBench.cpp stall/BusyStall.cpp LIBS scenes)
add_dependencies(process_bench nightgrill bare_first_frame)
if(TARGET shipped_pictures)
    add_dependencies(process_bench shipped_pictures)
endif()
target_compile_definitions(process_bench PRIVATE
    NG_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    NG_GAME_BINARY="$<TARGET_FILE:nightgrill>"
    NG_BARE_BINARY="$<TARGET_FILE:bare_first_frame>")
