/*
 * Loads an image's textures and turns the image into one picture mark for the draw list.
 */
#include "engine/image.h"

#include "engine/stage.h"

namespace zuve {

Mask::Mask(Stage& stage, const std::string& path) : texture_(stage.device.pictures.load(path, TextureUse::mask)) {}

// `texture_` is declared before `size_`, so it is already loaded when its size is read.
Image::Image(Stage& stage, const std::string& path, std::optional<Size> size)
    : DisplayObject(stage),
      texture_(stage.device.pictures.load(path, TextureUse::picture)),
      size_(size.value_or(texture_->size)) {}

void Image::showPicture(const std::string& path) {
    if (path != texture_->path) texture_ = stage().device.pictures.load(path, TextureUse::picture);
}

void Image::paint(DrawList& list, const Transform& toContent, double opacity) const {
    const Box box = localBounds();
    // Measured from the box's centre, so a zero offset centres the mask whatever the anchor.
    const Transform maskPlacement = Transform::placing(box.centre() + maskOffset, {1, 1}, maskRotation);
    list.marks.push_back(
        {toContent, box, WHITE.withAlpha(opacity), PictureMark{texture_, part_, mask_, maskPlacement}});
}

}  // namespace zuve
