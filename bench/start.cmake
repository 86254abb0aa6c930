# A plain program, not a Google Benchmark: it is timed and measured as a whole process.
find_package(PkgConfig REQUIRED)
pkg_check_modules(NG_BARE_DEPS REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
add_executable(bare_first_frame start/BareFirstFrame.cpp)
target_link_libraries(bare_first_frame PRIVATE PkgConfig::NG_BARE_DEPS)
ng_target_options(bare_first_frame)
