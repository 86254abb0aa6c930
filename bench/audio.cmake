ng_add_bench(audio_bench
    audio/AudioBench.cpp
    LIBS game_views)
