#include "engine/touch_router.h"

#include "engine/stage.h"

namespace zuve {

void TouchRouter::route(Finger finger, Phase phase, Vector point) {
    if (phase == Phase::began) {
        if (finger_ == finger) cancel();  // Its lift was lost.
        if (finger_ || isBlocked_) return;
        finger_ = finger;
        latest_.start = point;
    }
    if (finger_ == finger) deliver({phase, point, latest_.start});
}

void TouchRouter::cancel() {
    if (finger_) deliver({Phase::cancelled, latest_.point, latest_.start});
}

std::vector<DisplayObject*> TouchRouter::listenersAt(Vector point) const {
    std::vector<DisplayObject*> listeners;
    stage_.root.collectTouched(point, listeners);
    return listeners;
}

void TouchRouter::deliver(Touch touch) {
    latest_ = touch;
    if (touch.isOver()) finger_.reset();
    stage_.dispatch([&] {
        for (DisplayObject* object : focus_ ? std::vector{focus_} : listenersAt(touch.point)) {
            // A copy, since a handler may replace itself. One above may also have removed or disarmed this object.
            const TouchHandler handler = object->onTouch;
            if (handler && object->isWithin(stage_.root) && handler(touch)) break;
        }
        if (touch.isOver()) focus_ = nullptr;
    });
}

}  // namespace zuve
