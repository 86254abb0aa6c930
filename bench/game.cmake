ng_add_bench(game_bench
    game/SaveBench.cpp
    LIBS game_rules)
