/*
 * Covers the whole visible area, not just the content area, with translucent black, and hands the
 * overlay back so that the caller can remove it.
 */
#include "shell/loading_screen.h"

#include "engine/stage.h"
#include "shell/constants.h"

namespace zuve::loadingscreen {

Group& show(Group& group) {
    Group& overlay = group.addGroup();
    overlay.addRectangle(group.stage().device.visibleArea.size(), BLACK, {.at = centre(), .alpha = 0.8});
    overlay.addText("Loading...", {systemFontBold(20), WHITE}, {.at = centre()});
    return overlay;
}

}  // namespace zuve::loadingscreen
