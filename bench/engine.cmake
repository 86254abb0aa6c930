ng_add_bench(engine_frame_bench
    engine/FrameBench.cpp
    LIBS engine_platform)
