// The least an SDL2 program can do that Korvelin also does: open an audio
// device and a 640 x 400 window drawn through its surface, show one frame,
// then wait for the window to close. Korvelin's start-up and memory are
// measured against it.
#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        return 1;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (audio == 0) {
        return 111;
    }
    SDL_PauseAudioDevice(audio, 0);
    SDL_Window* window =
        SDL_CreateWindow("Untitled", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 400, 0);
    if (window == nullptr) {
        return 1;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        // No surface without OpenGL on this video driver (Wayland): start
        // the video part again without the hint, as Korvelin does.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return 1;
        }
        window = SDL_CreateWindow("Untitled", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640,
                                  400, 0);
        surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
        if (surface == nullptr) {
            return 1;
        }
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_CloseAudioDevice(audio);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
