#pragma once

#include "engine/image.h"
#include "engine/scope.h"

namespace zuve {

/// A picture cut into frames of one size, numbered from 1.
struct ImageSheet {
    std::string path;
    Size contentSize;
    std::vector<Box> frames;  ///< In the units of `contentSize`, from the sheet's top left.
};

struct Sequence {
    std::string name;
    std::vector<int> frames;
    double time = 0;  ///< For all its frames together.
};

/// Shows one frame of a sheet at a time. It starts at rest on the first frame of its first sequence.
class Sprite : public Image {
public:
    /// Its plays belong to `owner`.
    Sprite(Stage& stage, Scope& owner, ImageSheet sheet, std::vector<Sequence> sequences);

    /// Goes to the sequence's first frame without playing it.
    void setSequence(std::string_view name);
    /// Runs through the sequence once, from its first frame, and rests on its last.
    void play();

    int frame() const { return frame_; }

private:
    void showFrame(int frame);

    ImageSheet sheet_;
    std::vector<Sequence> sequences_;
    const Sequence* sequence_ = &sequences_.front();
    Scope playing_;
    int frame_ = 1;
};

}  // namespace zuve
