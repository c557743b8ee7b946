/*
 * Builds, moves, measures and draws the members of a display group. `adopt` and `take` change the
 * list of owned members and the parent pointer together, so that the two agree. The list runs back
 * to front: painting walks it forwards, and touch collection walks it backwards.
 */
#include "engine/group.h"

#include <cassert>

namespace zuve {
namespace {

// Returns the object under its own type, which `place` would reduce to a `DisplayObject`.
template <class Object>
Object& placed(Object& object, const Placement& placement) {
    object.place(placement);
    return object;
}

}  // namespace

Group& Group::addGroup(const Placement& placement) {
    return placed(add<Group>(), placement);
}

Image& Group::addImage(const std::string& path, Size size, const Placement& placement) {
    return placed(add<Image>(path, size), placement);
}

Text& Group::addText(std::string text, const TextStyle& style, const Placement& placement) {
    return placed(add<Text>(std::move(text), style), placement);
}

Shape& Group::addRectangle(Size size, Colour fill, const Placement& placement) {
    return addRoundedRectangle(size, 0, fill, placement);
}

Shape& Group::addRoundedRectangle(Size size, double cornerRadius, Colour fill, const Placement& placement) {
    return placed(add<Shape>(size, cornerRadius, fill), placement);
}

// A square whose corner radius is half its side: radius 30 gives a 60 by 60 shape with corners of
// 30.
Shape& Group::addCircle(double radius, Colour fill, const Placement& placement) {
    return addRoundedRectangle({2 * radius, 2 * radius}, radius, fill, placement);
}

Line& Group::addLine(std::vector<Vector> points, double width, Colour colour) {
    return add<Line>(std::move(points), width, colour);
}

// The object needs a parent to be taken from, and a group put inside its own member would form a
// cycle. The index counts the members left after the object is taken out.
void Group::insert(std::size_t index, DisplayObject& object) {
    assert(object.parent_ && !isWithin(object));
    adopt(index, object.parent_->take(object));
}

void Group::insert(const Objects& objects) {
    for (DisplayObject& object : objects) insert(object);
}

Objects Group::children() const {
    Objects members;
    for (const auto& child : children_) members.emplace_back(*child);
    return members;
}

Box Group::localBounds() const {
    // Stays unset until a shown member is found, so the group's origin does not stretch the
    // bounds.
    std::optional<Box> bounds;
    for (const auto& child : children_) {
        if (!child->isVisible || child->alpha <= 0) continue;
        const Box box = child->toParent()(child->localBounds());
        bounds = bounds.value_or(box).united(box);
    }
    return bounds.value_or(Box{});
}

void Group::adopt(std::size_t index, std::unique_ptr<DisplayObject> object) {
    object->parent_ = this;
    // The limit matters when a member moves to the top of its own group: of 3 members the index is
    // 3, but only 2 remain after `take`.
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(object));
}

std::unique_ptr<DisplayObject> Group::take(DisplayObject& child) {
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<DisplayObject>::get);
    // Ownership moves out first, or `erase` would destroy the child. The child must be a member.
    std::unique_ptr<DisplayObject> taken = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return taken;
}

void Group::paint(DrawList& list, const Transform& toContent, double opacity) const {
    for (const auto& child : children_) child->draw(list, toContent, opacity);
}

bool Group::hitTest(Vector point, std::vector<DisplayObject*>& touched) {
    bool isHit = false;
    // `|=` does not short-circuit, so members beneath a hit one are still asked.
    for (std::size_t i = children_.size(); i-- > 0;) isHit |= children_[i]->collectTouched(point, touched);
    return isHit;
}

}  // namespace zuve
