#pragma once

#include "engine/group.h"
#include "engine/scope.h"

namespace zuve {

/// The objects that a step machine stages its steps from. A subclass's members add them to `into_`, back to front, and
/// its scene then loads them into its view.
class CatalogueBase {
public:
    void loadAssets(Group& group) {
        all_ = into_.children();
        group.insert(all_);
    }

    /// Puts every object at opacity 0. Places, scales, stacking and groups carry over from step to step.
    void hideAssets() { hideAll(all_); }

protected:
    CatalogueBase(Stage& stage, Scope& work) : into_(stage), work_(work) {}

    Group into_;
    /// Owns whatever the objects do by themselves.
    Scope& work_;

private:
    Objects all_;
};

}  // namespace zuve
