// imgconv IN.png OUT.jpg [QUALITY]
// Converts a rendered PNG into the JPEG the game loads. Transparent parts are
// composed on black first, because JPEG has no alpha.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: imgconv IN.png OUT.jpg [QUALITY]\n");
        return 2;
    }
    int quality = argc > 3 ? std::atoi(argv[3]) : 90;
    if (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) == 0) {
        std::fprintf(stderr, "imgconv: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* in = IMG_Load(argv[1]);
    if (!in) {
        std::fprintf(stderr, "imgconv: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, in->w, in->h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 0, 0, 0));
    SDL_SetSurfaceBlendMode(in, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(in, nullptr, rgb, nullptr);
    int rc = IMG_SaveJPG(rgb, argv[2], quality);
    if (rc != 0) std::fprintf(stderr, "imgconv: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(in);
    IMG_Quit();
    return rc == 0 ? 0 : 1;
}
