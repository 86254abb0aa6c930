# The browser build: Debian's Emscripten, with the libraries tools/web-deps.sh built into the web
# sysroot (SDL2, freetype, SDL2_ttf, SDL2_image) and the host's header-only libraries.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(NG_WEB_SYSROOT "$ENV{HOME}/.cache/nightgrill/web-sysroot"
    CACHE PATH "Libraries built for the web by tools/web-deps.sh")
if(NOT EXISTS "${NG_WEB_SYSROOT}/.key")
    message(FATAL_ERROR "No web sysroot in ${NG_WEB_SYSROOT}: run tools/web-deps.sh first")
endif()
# Before Emscripten's own sysroot, whose SDL2 package stands for its downloading ports.
list(PREPEND CMAKE_FIND_ROOT_PATH "${NG_WEB_SYSROOT}")
# Their .pc files describe the sysroot's libraries, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${NG_WEB_SYSROOT}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Find modules for the header-only libraries, which come from the host.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/web")

# libc++ 13 has its coroutines in std::experimental only; web/include bridges them.
# Emscripten turns C++ exceptions off unless asked, and the game catches its parse errors.
set(CMAKE_CXX_FLAGS_INIT
    "-fexceptions -Wno-deprecated-experimental-coroutine -isystem ${CMAKE_CURRENT_LIST_DIR}/../web/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
# CMake knows no whole-archive link for this platform; wasm-ld takes the usual flags.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
