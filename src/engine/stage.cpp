/*
 * Runs the stage's events and holds back what must wait for their end. A dispatch inside another
 * runs at once as part of it; only the outermost one empties the queue.
 */
#include "engine/stage.h"

namespace zuve {

Stage::Stage(const Device& device)
    : device(device),
      scheduler([this](const Action& action) { dispatch(action); }),
      random_(device.system.randomSeed()) {}

Stage::~Stage() {
    // Objects must go while the whole stage still stands.
    for (DisplayObject& object : root.children()) object.removeSelf();
}

void Stage::notify(ApplicationEvent event) {
    if (event == ApplicationEvent::suspend) touches.cancel();
    if (onApplicationEvent) dispatch([&] { onApplicationEvent(event); });
}

DrawList Stage::drawList() const {
    DrawList list{background, {}};
    root.draw(list, {}, 1);
    return list;
}

void Stage::dispatch(const Action& handler) {
    if (isDispatching_) return handler();
    isDispatching_ = true;
    handler();
    while (!putOff_.empty()) {
        // Taken off the queue before it runs, since it may put off more, which this same loop then
        // reaches.
        const Action next = std::move(putOff_.front());
        putOff_.pop_front();
        next();
    }
    isDispatching_ = false;
}

void Stage::afterDispatch(Action action) {
    dispatch([&] { putOff_.push_back(std::move(action)); });
}

void Stage::discard(std::shared_ptr<void> thing) {
    // The empty action only holds a share of the thing, released when the action itself is
    // destroyed.
    afterDispatch([doomed = std::move(thing)] {});
}

}  // namespace zuve
