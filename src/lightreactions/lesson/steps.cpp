#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {

const Steps<LearnLightReactions>& LearnLightReactions::steps() {
    using Lesson = LearnLightReactions;
    static const Steps<Lesson> table{
        // 1: light harvesting
        {&Lesson::zoomIntoMembrane,
         "The light reactions take place inside the chloroplast, in the thylakoid membrane. It separates the stroma "
         "outside a thylakoid from the lumen, the space inside."},
        {&Lesson::growPhotosystemTwo,
         "They begin when photons, packets of light energy, strike photosystem II: a cluster of proteins and pigments "
         "set in the membrane."},
        {&Lesson::runLightRay,
         "The pigments of photosystem II absorb only certain wavelengths of sunlight, and take up their energy."},
        {&Lesson::pointOutAntenna,
         "The antenna pigments around the edge gather the light. They include two accessory pigments: chlorophyll b "
         "(green) and carotenoids (orange)."},
        {&Lesson::pointOutReactionCentre,
         "In the middle lies the reaction centre: a special pair of chlorophyll a molecules."},
        {&Lesson::absorbPhotons, "When an antenna pigment absorbs a photon it gains energy, shown here as vibration."},
        {&Lesson::passEnergyInwards,
         "The energy hops from pigment to pigment until it reaches the reaction centre. This is called resonance "
         "energy "
         "transfer."},
        {&Lesson::nameBestWavelength,
         "The reaction centre of photosystem II absorbs best at a wavelength of 680 nm, so it is named P680."},
        {&Lesson::exciteElectronPair,
         "The energy lifts two electrons (e⁻) of the reaction centre to a higher energy level. This is "
         "photoexcitation."},
    };
    return table;
}

}  // namespace zuve::lightreactions
