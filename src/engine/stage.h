#pragma once

#include <deque>
#include <random>

#include "engine/group.h"
#include "engine/scope.h"
#include "engine/touch_router.h"

namespace zuve {

enum class ApplicationEvent { start, resume, suspend, exit };

struct KeyEvent {
    std::string keyName;
    bool isDown = false;
};

/// The engine's one world: the display tree, the clock and the touches. A loop or a test drives it from outside.
class Stage {
public:
    explicit Stage(const Device& device);
    ~Stage();

    const Device device;
    Scheduler scheduler;
    TouchRouter touches{*this};
    Group root{*this};

    Colour background = BLACK;
    Colour defaultFill = WHITE;

    std::function<void(ApplicationEvent)> onApplicationEvent;
    /// Returns whether it has handled the key.
    std::function<bool(const KeyEvent&)> onKey;
    Action onMemoryWarning;

    void advance(double elapsed) { scheduler.advance(elapsed); }
    void notify(ApplicationEvent event);
    DrawList drawList() const;

    /// Runs one event. What the handler removes or puts off is dealt with once it has returned.
    void dispatch(const Action& handler);
    /// Runs the action when the event under way is over, or at once if there is none.
    void afterDispatch(Action action);
    /// Destroys the thing when the event under way is over.
    void discard(std::shared_ptr<void> thing);

    /// A whole number with equal chances, both bounds included.
    int random(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }

private:
    bool isDispatching_ = false;
    std::deque<Action> putOff_;
    std::mt19937 random_;
};

}  // namespace zuve
