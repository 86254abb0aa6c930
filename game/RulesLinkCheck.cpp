// Nothing to run: game_rules_link_check exists for its link (see game/CMakeLists.txt).
int main() {
    return 0;
}
