/*
 * Gathers the shell's tables into one, and provides pushButton, which makes two pictures from one
 * drawing.
 */
#include "art/pictures/shell/screens.h"
#include "art/pictures/tables.h"

namespace zuve::art {

Pictures pushButton(const std::string& path, const std::string& pressedPath, Size size,
                    const std::function<void(Canvas&, bool pressed)>& draw) {
    // Each row keeps its own copy of draw, since the caller's may be gone when the picture is
    // drawn.
    return {{path, size, [draw](Canvas& canvas) { draw(canvas, false); }},
            {pressedPath, size, [draw](Canvas& canvas) { draw(canvas, true); }}};
}

Pictures shellPictures() {
    Pictures all;
    for (const auto table : {chromePictures, answerPictures, topicMenuPictures, modeMenuPictures, stageScreenPictures})
        append(all, table());
    return all;
}

}  // namespace zuve::art
