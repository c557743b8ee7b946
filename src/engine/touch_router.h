#pragma once

#include <cstdint>

#include "engine/display_object.h"

namespace zuve {

using Finger = std::int64_t;

/// Takes one finger at a time to the objects under it, topmost first, until a handler reports the touch handled.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : stage_(stage) {}

    void route(Finger finger, Phase phase, Vector point);
    /// Ends the touch under way as cancelled; the rest of it is ignored.
    void cancel();
    /// While blocked, no touch begins.
    void setBlocked(bool isBlocked) { isBlocked_ = isBlocked; }

    /// The objects with a handler under the point, topmost first.
    std::vector<DisplayObject*> listenersAt(Vector point) const;

    DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* object) { focus_ = object; }

private:
    void deliver(Touch touch);

    Stage& stage_;
    std::optional<Finger> finger_;
    Touch latest_;
    DisplayObject* focus_ = nullptr;
    bool isBlocked_ = false;
};

}  // namespace zuve
