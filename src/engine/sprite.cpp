/*
 * Plays frame sequences by showing one part of the sheet at a time. A play shows its first frame
 * at once and leaves a timer for each later one in the sprite's own scope, so a new play or
 * sequence can cancel them together.
 */
#include "engine/sprite.h"

namespace zuve {

Sprite::Sprite(Stage& stage, Scope& owner, ImageSheet sheet, std::vector<Sequence> sequences)
    : Image(stage, sheet.path, sheet.frames.front().size()),
      sheet_(std::move(sheet)),
      sequences_(std::move(sequences)),
      playing_(&owner) {
    showFrame(sequence_->frames.front());
}

void Sprite::setSequence(std::string_view name) {
    for (const Sequence& sequence : sequences_) {
        if (sequence.name == name) sequence_ = &sequence;
    }
    // Frames still waiting from an earlier play would otherwise replace the new one.
    playing_.cancel();
    showFrame(sequence_->frames.front());
}

void Sprite::play() {
    setSequence(sequence_->name);
    const double frameTime = sequence_->time / static_cast<double>(sequence_->frames.size());
    for (std::size_t i = 1; i < sequence_->frames.size(); ++i) {
        // Four frames in 800 ms show at 0, 200, 400 and 600.
        playing_.after(frameTime * static_cast<double>(i), [this, frame = sequence_->frames[i]] { showFrame(frame); });
    }
}

void Sprite::showFrame(int frame) {
    frame_ = frame;
    const Transform toFractions = Transform::placing({}, {1 / sheet_.contentSize.width, 1 / sheet_.contentSize.height});
    showPart(toFractions(sheet_.frames.at(frame - 1)));
}

}  // namespace zuve
