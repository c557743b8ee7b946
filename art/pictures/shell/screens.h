#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

Pictures chromePictures();
Pictures answerPictures();
Pictures topicMenuPictures();
Pictures modeMenuPictures();
/// What the mode menus, the spaced-learning screens and the score screen lay out on their shared background.
Pictures stageScreenPictures();

/// The two rows of a push button: at rest, and pressed.
Pictures pushButton(const std::string& path, const std::string& pressedPath, Size size,
                    const std::function<void(Canvas&, bool pressed)>& draw);

}  // namespace zuve::art
