#pragma once

#include <memory>

#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace zuve {

/// Owns its members and draws them in order, the last on top. Whatever is added or inserted goes on top.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    /// Builds an object from the stage and the given arguments.
    template <class Object, class... Arguments>
    Object& add(Arguments&&... arguments) {
        auto object = std::make_unique<Object>(stage(), std::forward<Arguments>(arguments)...);
        Object& added = *object;
        adopt(children_.size(), std::move(object));
        return added;
    }

    Group& addGroup(const Placement& placement = {});
    Image& addImage(const std::string& path, Size size, const Placement& placement = {});
    Text& addText(std::string text, const TextStyle& style, const Placement& placement = {});
    Shape& addRectangle(Size size, Colour fill, const Placement& placement = {});
    Shape& addRoundedRectangle(Size size, double cornerRadius, Colour fill, const Placement& placement = {});
    Shape& addCircle(double radius, Colour fill, const Placement& placement = {});
    Line& addLine(std::vector<Vector> points, double width, Colour colour);

    /// Takes objects from wherever they are. They keep their own position and scale values.
    void insert(DisplayObject& object) { insert(children_.size(), object); }
    void insert(std::size_t index, DisplayObject& object);
    void insert(const Objects& objects);

    /// Back to front. A copy, so that a loop over it may regroup them.
    Objects children() const;
    std::size_t numChildren() const { return children_.size(); }

    Box localBounds() const override;

private:
    friend class DisplayObject;

    void adopt(std::size_t index, std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> take(DisplayObject& child);

    void paint(DrawList& list, const Transform& toContent, double opacity) const override;
    bool hitTest(Vector point, std::vector<DisplayObject*>& touched) override;

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace zuve
