#pragma once

#include <map>
#include <optional>

#include "platform/fonts.h"
#include "platform/mesh.h"
#include "platform/picture_files.h"
#include "platform/window.h"

namespace zuve::platform {

/// Turns draw lists into pixels. Their textures must come from its picture files.
class Renderer {
public:
    Renderer(const Window& window, PictureFiles& pictures, Fonts& fonts)
        : window_(window), sdl_(window.renderer()), pictures_(pictures), fonts_(fonts) {
        warmUp();
    }

    void draw(const DrawList& list);
    void present() { SDL_RenderPresent(sdl_); }
    /// Draws and shows only the part of the screen where the list differs from the one shown, if the window can show
    /// a part of itself and the part is small. Returns whether it did; if not, it has drawn nothing. Without a GPU
    /// every pixel counts, and a clock that changes a few digits would otherwise cost a whole screen each second.
    bool presentChanges(const DrawList& list, const DrawList& shown);
    /// What has been drawn and not yet presented, as RGB.
    OwnedSurface readPixels() const;

private:
    struct WrittenLine {
        OwnedTexture texture;
        Size pixels;
    };
    /// The words, the weight and the size in pixels.
    using Lines = std::map<std::tuple<std::string, bool, double>, WrittenLine>;

    /// Software GL builds the code for each way of drawing when it is first asked for, which costs a frame or two.
    /// So each is asked for once, where no one sees it, before the first frame.
    void warmUp();
    /// Into the current target, only inside the area if there is one (which is not empty), with the pictures and lines
    /// it needs made ready first.
    void drawMarks(const DrawList& list, const std::optional<SDL_Rect>& area);
    /// Where the lists differ, in whole pixels, or none if that is most of the screen.
    std::optional<SDL_Rect> changedArea(const DrawList& list, const DrawList& shown) const;
    /// The pixels that a mark may colour.
    Box footprint(const Mark& mark) const;
    /// Keeps the line of a text left as it was, so that it need not be written again.
    void keepWritten(const Mark& mark);
    SDL_Texture* maskSheet();
    /// Gathers the shape, to be drawn with those that follow it in one call: a wave is hundreds of dots.
    void draw(const Mark& mark, const ShapeMark& shape, const Transform& toPixels);
    void drawShapes();
    void draw(const Mark& mark, const PictureMark& picture, const Transform& toPixels);
    void draw(const Mark& mark, const TextMark& text, const Transform& toPixels);
    void drawMasked(const Mark& mark, const PictureMark& picture, const Transform& toPixels);
    void drawPicture(Texture& texture, const Box& part, const Box& box, const Transform& toPixels, double opacity);
    const WrittenLine& written(const TextMark& text, double pixelsPerUnit);

    const Window& window_;
    SDL_Renderer* sdl_;
    PictureFiles& pictures_;
    Fonts& fonts_;
    Viewport viewport_;
    OwnedTexture maskSheet_;
    Mesh shapes_;  ///< Not yet drawn.
    Lines lines_;
    Lines earlierLines_;  ///< Those of the frame before. What this frame does not take over is freed.
};

}  // namespace zuve::platform
