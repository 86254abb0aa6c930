ng_add_bench(audio_bench
    ${CMAKE_CURRENT_LIST_DIR}/audio/AudioBench.cpp
    LIBS game)
