#pragma once

#include <limits>

#include "shell/hosted_content.h"

namespace zuve::quiz {

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

/// The points for an answer that took one, two and three tries. More tries earn nothing.
using Ladder = std::array<double, 3>;
inline constexpr Ladder STEEP_LADDER{1, 0.5, 0};
inline constexpr Ladder GENTLE_LADDER{1, 0.6, 0.2};

/// Where a stem is written.
struct Header {
    double y = CY - 120;
    double width = 388;
    double bottom = 20;          ///< Of the text box, below `y`.
    double wrapsAt = UNBOUNDED;  ///< The x on screen that no line may pass.
};

/// An area on screen, without its border.
struct Zone {
    Box box{-UNBOUNDED, -UNBOUNDED, UNBOUNDED, UNBOUNDED};

    constexpr bool holds(Vector p) const {
        return p.x > box.left && p.x < box.right && p.y > box.top && p.y < box.bottom;
    }
};
using Zones = std::vector<Zone>;
inline constexpr Zone ANYWHERE{};

/// Ends the stem of a question in which a wrong answer looks just like the right one.
inline constexpr const char* WATCH_THE_ARROW = " The right arrow lights up once your answer is correct.";

/// A picture and its place.
struct Figure {
    std::string path;
    Size size;
    Placement placement;

    Image& addTo(Group& group) const { return group.addImage(path, size, placement); }
};

/// The lettering of stems and options: one line, unless it is given a box.
TextStyle questionStyle(double size, Size box = {});
/// The arrow at the bottom right of a test.
Image& addTestArrow(Group& parent);

/// What all questions share: the stem, the count of tries, and the two events that lock and unlock the test's Next.
class Question : public HostedContent {
public:
    /// 0 until the question is answered.
    double score = 0;

protected:
    Question(Stage& stage, Scope& hostWork, const std::string& stem, const Header& header = {});

    Group& headerGroup;
    Text& questionTitle;
    /// The tries that did not answer the question. `solve` counts the one that does.
    int numberOfTrials = 0;

    /// Both at opacity 0.
    Image& addTick(Vector position);
    Image& addCross(Vector position);

    /// Gives an object a handler until the question is answered.
    void listen(DisplayObject& object, TouchHandler handler);
    /// A tap counts where the finger is lifted, and goes on to whatever lies beneath.
    void onTap(DisplayObject& object, std::function<void(Vector)> action);
    /// For an option that counts once: the first time that it is tapped inside one of the zones.
    void onFirstTap(DisplayObject& object, Action action, Zones zones = {ANYWHERE});

    /// Counts the answering try, stops taking answers, sets the score and unlocks Next.
    void solve(const Ladder& ladder = STEEP_LADDER);

private:
    double scoreForTrials(const Ladder& ladder) const;

    Objects answerObjects_;
};

/// Builds one particular question into a test's view.
using QuestionClass = std::function<Question&(Group& view, Scope& hostWork)>;

/// The questions of a family differ only in their content.
template <class Family>
QuestionClass ask(const typename Family::Content& content) {
    return [content](Group& view, Scope& hostWork) -> Question& { return view.add<Family>(hostWork, content); };
}

}  // namespace zuve::quiz
