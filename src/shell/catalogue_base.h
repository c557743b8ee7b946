#pragma once

#include "engine/group.h"
#include "engine/scope.h"

namespace zuve {

/// What the topics' catalogues share. A subclass's members add its objects to `into_`, back to front.
class CatalogueBase {
protected:
    /// Whatever the objects do by themselves belongs to `work`.
    CatalogueBase(Group& group, Scope& work) : into_(group), work_(work), objectsBefore_(group.numChildren()) {}

    /// Ends a subclass's constructor: all that has joined the group since is the catalogue.
    void takeStock() {
        all_ = into_.children();
        all_.erase(all_.begin(), all_.begin() + objectsBefore_);
    }

    void hideAll() {
        for (DisplayObject& object : all_) object.hide();
    }
    static void showAll(const Objects& objects) {
        for (DisplayObject& object : objects) object.show();
    }

    Group& into_;
    Scope& work_;

private:
    std::size_t objectsBefore_;
    Objects all_;
};

}  // namespace zuve
