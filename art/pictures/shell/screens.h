#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// A background: the content area, and what wider and taller screens show around it.
inline constexpr Size BACKDROP{570, 360};

Pictures chromePictures();
Pictures answerPictures();

/// The two rows of a push button: at rest, and pressed.
Pictures pushButton(const std::string& path, const std::string& pressedPath, Size size,
                    const std::function<void(Canvas&, bool pressed)>& draw);

}  // namespace zuve::art
