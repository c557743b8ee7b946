#include "art/kit/atp_synthase.h"
#include "art/kit/chain.h"
#include "art/kit/photosystems.h"
#include "art/pictures/tables.h"

namespace zuve::art {

/// The looks that the light reactions' own pictures do not show.
Pictures membraneSpecimens() {
    const std::vector<std::pair<std::string, PhotosystemLook>> looks{
        {"labelled", {.labels = PhotosystemLabels::parts}},
        {"sockets", {.without = allCofactors(), .sockets = true}},
        {"highlighted", {.highlighted = {Cofactor::carotenoids, Cofactor::specialPair}}},
    };
    Pictures table;
    for (const auto& row : looks) {
        const PhotosystemLook look = row.second;
        table.push_back({"kit/membrane/psII " + row.first, PS_TWO_SIZE, [look](Canvas& on) { drawPsTwo(on, look); }});
        table.push_back({"kit/membrane/psI " + row.first, PS_ONE_SIZE, [look](Canvas& on) { drawPsOne(on, look); }});
    }
    for (int frame = 0; frame < ROTOR_FRAMES; ++frame) {
        table.push_back({"kit/membrane/rotor " + std::to_string(frame), SYNTHASE_SIZE, atpSynthase(frame)});
    }
    table.push_back({"kit/membrane/chain", {570, 260}, drawChain});
    return table;
}

}  // namespace zuve::art
