ng_add_bench(game_serving_bench
    ${CMAKE_CURRENT_LIST_DIR}/game_serving/EveningBench.cpp
    LIBS game)
