ng_add_bench(game_serving_bench
    game_serving/EveningBench.cpp
    LIBS game_views)
