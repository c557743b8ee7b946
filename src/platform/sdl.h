#pragma once

#include <memory>

#include <SDL.h>

#include "engine/geometry.h"

namespace zuve::platform {

template <auto release>
struct Releaser {
    template <class Object>
    void operator()(Object* object) const {
        release(object);
    }
};

/// Owns an object of a C library that `release` frees.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// For a box in pixels; fractions are dropped.
inline SDL_Rect toSdl(const Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

/// Every texture holds colours multiplied by their alpha, so that filtering puts no dark fringe on a soft edge.
inline SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
public:
    explicit Subsystem(Uint32 which) : which_(which), isRunning_(SDL_InitSubSystem(which) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (isRunning_) SDL_QuitSubSystem(which_);
    }

    bool isRunning() const { return isRunning_; }

private:
    Uint32 which_;
    bool isRunning_;
};

/// Has a renderer draw into a texture until the end of the block.
class DrawingInto {
public:
    DrawingInto(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), before_(SDL_GetRenderTarget(renderer)) {
        SDL_SetRenderTarget(renderer, target);
    }
    DrawingInto(const DrawingInto&) = delete;
    DrawingInto& operator=(const DrawingInto&) = delete;
    ~DrawingInto() { SDL_SetRenderTarget(renderer_, before_); }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* before_;
};

}  // namespace zuve::platform
