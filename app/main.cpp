#include <cstdio>

// The playable program is assembled once the start-up sequence exists; until then it only
// says so and succeeds, so the README's start command already works end to end.
int main() {
    std::puts("Hoverfire: the game is not playable yet; the engine and its tests are in place.");
    return 0;
}
