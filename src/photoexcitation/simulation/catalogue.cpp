/*
 * Calls takeStock() only after the members are built; hiding goes through hideAll().
 */
#include "photoexcitation/simulation/catalogue.h"

namespace zuve::photoexcitation {

Catalogue::Catalogue(Group& group, Scope& work) : CatalogueBase(group, work) {
    takeStock();
}

void Catalogue::hideAssets() {
    hideAll();
}

}  // namespace zuve::photoexcitation
