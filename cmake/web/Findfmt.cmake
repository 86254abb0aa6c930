include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
ng_host_headers(fmt::fmt fmt FMT_HEADER_ONLY)
set(fmt_FOUND TRUE)
