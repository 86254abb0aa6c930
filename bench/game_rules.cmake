ng_add_bench(game_rules_bench
    game_rules/StallFrameBench.cpp
    LIBS game_views)
