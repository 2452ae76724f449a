// The least that an SDL program can do: the yardstick for the game's start-up time and memory.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(640, 960, 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "barewindow: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, SDL_ALPHA_OPAQUE);
    for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
