#include "photoexcitation/simulation/catalogue.h"

namespace zuve::photoexcitation {

Catalogue::Catalogue(Group& group, Scope& work) : into_(group), work_(work), all_(group.children()) {
    all_.erase(all_.begin(), all_.begin() + objectsBefore_);
}

void Catalogue::hideAssets() {
    for (DisplayObject& object : all_) object.hide();
}

}  // namespace zuve::photoexcitation
