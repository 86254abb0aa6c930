include(${CMAKE_CURRENT_LIST_DIR}/HostHeaders.cmake)
ng_host_headers(spdlog::spdlog spdlog SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
set(spdlog_FOUND TRUE)
