ng_add_bench(stall_bench
    stall/StallRenderBench.cpp
    stall/BusyStall.cpp
    AllocationCounter.cpp
    LIBS scenes)
target_compile_definitions(stall_bench PRIVATE NG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

ng_add_bench(slow_disk_bench
    stall/SlowDiskBench.cpp
    stall/BusyStall.cpp
    LIBS scenes)
target_compile_definitions(slow_disk_bench PRIVATE NG_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
