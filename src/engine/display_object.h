#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/draw_list.h"

namespace zuve {

class Group;
class Stage;

using Action = std::function<void()>;

enum class Phase { began, moved, ended, cancelled };

/// In content coordinates.
struct Touch {
    Phase phase = Phase::began;
    Vector point;
    Vector start;  ///< Where the finger came down.

    Vector travel() const { return point - start; }
    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// Returns whether it has handled the touch; if not, the touch goes on to what lies beneath.
using TouchHandler = std::function<bool(const Touch&)>;

/// A handler that acts on one phase and lets every touch pass on.
TouchHandler on(Phase phase, Action action);

/// How a new object starts out.
struct Placement {
    Vector at;
    double scale = 1;
    double rotation = 0;
    Vector anchor{0.5, 0.5};
    double alpha = 1;
    bool isVisible = true;
};

/// A node of the display tree. Its parent group owns it.
class DisplayObject {
public:
    explicit DisplayObject(Stage& stage) : stage_(stage) {}
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    /// The point that (x, y) names, in fractions of the width and the height. A group has none: it has an origin.
    Vector anchor{0.5, 0.5};
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches even while hidden or at opacity 0.
    TouchHandler onTouch;        ///< A group's handler gets the touches on any of its members.

    Vector position() const { return {x, y}; }
    DisplayObject& at(Vector position);
    DisplayObject& scaled(double scale) { return scaled(scale, scale); }
    DisplayObject& scaled(double horizontally, double vertically);
    DisplayObject& place(const Placement& placement);
    /// Opacity 1.
    DisplayObject& show();
    /// Opacity 0.
    DisplayObject& hide();
    DisplayObject& toFront();
    DisplayObject& toBack();

    /// Leaves the tree at once. The object and its tweens go when the running handler has returned.
    void removeSelf();

    /// Has the rest of the touch under way come to this object alone, wherever the finger goes.
    void takeFocus();
    void releaseFocus();
    bool isFocus() const;

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    bool isWithin(const DisplayObject& ancestor) const;
    /// Its opacity with that of the groups around it; 0 if any of them is hidden.
    double shownAlpha() const;
    bool isShown() const { return shownAlpha() > 0; }

    Transform toParent() const { return Transform::placing(position(), {xScale, yScale}, rotation); }
    Transform toContent() const;
    /// In its own coordinates. A group's are those of its shown members.
    virtual Box localBounds() const = 0;
    Box contentBounds() const { return toContent()(localBounds()); }

    void draw(DrawList& list, const Transform& parentToContent, double parentAlpha) const;
    /// Adds the objects under the point that have a handler, topmost first. Returns whether anything lies under it.
    bool collectTouched(Vector pointInParent, std::vector<DisplayObject*>& touched);

protected:
    Box anchoredBox(Size size) const;

private:
    friend class Group;

    virtual void paint(DrawList& list, const Transform& toContent, double opacity) const = 0;
    virtual bool hitTest(Vector point, std::vector<DisplayObject*>& touched);

    Stage& stage_;
    Group* parent_ = nullptr;
};

using Objects = std::vector<std::reference_wrapper<DisplayObject>>;

Objects operator+(Objects first, const Objects& second);

/// Whether `object` itself, not just one like it, is among `objects`.
bool holds(const Objects& objects, const DisplayObject& object);
void showAll(const Objects& objects);
void hideAll(const Objects& objects);
void scaleAll(const Objects& objects, double scale);

}  // namespace zuve
