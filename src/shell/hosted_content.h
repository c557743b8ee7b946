#pragma once

#include <map>

#include "shell/scene_object.h"

namespace zuve {

/// All that a content can tell its host.
enum class NavigationEvents { LOCKNEXT, UNLOCKNEXT, LOCKPREV, UNLOCKPREV, HIDEENDBUTTON, SHOWENDBUTTON, LEARNFINISH };

/// A lesson or a question: a display group that a host scene builds and drives. It must send no event while it is being
/// built, since the host is not listening yet.
class HostedContent : public Group, protected ScreenEdges {
public:
    /// Its work lies inside its host's, and also ends when it is removed.
    HostedContent(Stage& stage, Scope& hostWork) : Group(stage), ScreenEdges(stage), work(&hostWork) {}

    void addEventListener(NavigationEvents event, Action listener) { listeners_[event] = std::move(listener); }

protected:
    Scope work;

    /// The host has reacted by the time this returns. A listener may replace itself: it runs from a copy.
    void dispatchEvent(NavigationEvents event) {
        const auto found = listeners_.find(event);
        if (found == listeners_.end()) return;
        const Action listener = found->second;
        listener();
    }

private:
    std::map<NavigationEvents, Action> listeners_;
};

}  // namespace zuve
