/*
 * Implements what the objects on the stage share: placing, ordering, focus, drawing and finding
 * what a touch hits. Position, scale and alpha are relative to the parent, so toContent and
 * shownAlpha climb the tree through parent_ to combine them. Drawing instead receives the parent's
 * combined values and multiplies in its own, and a touch is carried into local coordinates by the
 * inverse transform.
 */
#include "engine/display_object.h"

#include <algorithm>

#include "engine/group.h"
#include "engine/stage.h"

namespace zuve {

TouchHandler on(Phase phase, Action action) {
    return [phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) action();
        return false;
    };
}

DisplayObject::~DisplayObject() {
    // The scheduler and the touch focus may still refer to this object, so both are cleared before
    // it goes.
    stage_.scheduler.cancelTweensOf(*this);
    releaseFocus();
}

DisplayObject& DisplayObject::at(Vector position) {
    x = position.x;
    y = position.y;
    return *this;
}

DisplayObject& DisplayObject::scaled(double horizontally, double vertically) {
    xScale = horizontally;
    yScale = vertically;
    return *this;
}

DisplayObject& DisplayObject::place(const Placement& placement) {
    rotation = placement.rotation;
    anchor = placement.anchor;
    alpha = placement.alpha;
    isVisible = placement.isVisible;
    return at(placement.at).scaled(placement.scale);
}

DisplayObject& DisplayObject::show() {
    alpha = 1;
    return *this;
}

DisplayObject& DisplayObject::hide() {
    alpha = 0;
    return *this;
}

DisplayObject& DisplayObject::toFront() {
    if (parent_) parent_->insert(*this);
    return *this;
}

DisplayObject& DisplayObject::toBack() {
    if (parent_) parent_->insert(0, *this);
    return *this;
}

void DisplayObject::removeSelf() {
    if (parent_) stage_.discard(parent_->take(*this));
}

void DisplayObject::takeFocus() {
    stage_.touches.setFocus(this);
}

void DisplayObject::releaseFocus() {
    if (isFocus()) stage_.touches.setFocus(nullptr);
}

bool DisplayObject::isFocus() const {
    return stage_.touches.focus() == this;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

double DisplayObject::shownAlpha() const {
    if (!isVisible) return 0;
    // An object at 0.5 in a parent at 0.5 shows at 0.25, and one invisible ancestor makes the
    // result 0.
    return parent_ ? alpha * parent_->shownAlpha() : alpha;
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

void DisplayObject::draw(DrawList& list, const Transform& parentToContent, double parentAlpha) const {
    if (isVisible && alpha > 0) paint(list, parentToContent * toParent(), parentAlpha * alpha);
}

bool DisplayObject::collectTouched(Vector pointInParent, std::vector<DisplayObject*>& touched) {
    // isHitTestable lets an object be touched even while it is invisible or transparent.
    if (!isHitTestable && (!isVisible || alpha <= 0)) return false;
    const Transform placement = toParent();
    // A scale of 0 has no inverse, so it must be ruled out before the point is converted.
    if (!placement.isInvertible() || !hitTest(placement.inverse()(pointInParent), touched)) return false;
    // Added after hitTest, so anything that it collected comes earlier in the list. Without a
    // handler the object still counts as hit.
    if (onTouch) touched.push_back(this);
    return true;
}

bool DisplayObject::hitTest(Vector point, std::vector<DisplayObject*>& /*touched*/) {
    return localBounds().contains(point);
}

Box DisplayObject::anchoredBox(Size size) const {
    // For a size of 100 by 40, anchor (0, 0) puts the centre at (50, 20), and anchor (0.5, 0.5)
    // puts it at (0, 0).
    return Box::around({(0.5 - anchor.x) * size.width, (0.5 - anchor.y) * size.height}, size);
}

Objects operator+(Objects first, const Objects& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool holds(const Objects& objects, const DisplayObject& object) {
    // Compares addresses, so only the very same object counts as held.
    return std::ranges::any_of(objects, [&object](const DisplayObject& held) { return &held == &object; });
}

void showAll(const Objects& objects) {
    for (DisplayObject& object : objects) object.show();
}

void hideAll(const Objects& objects) {
    for (DisplayObject& object : objects) object.hide();
}

void scaleAll(const Objects& objects, double scale) {
    for (DisplayObject& object : objects) object.scaled(scale);
}

}  // namespace zuve
