/*
 * Builds the stage objects as a side effect of constructing the catalogue: default member
 * initialisers call the inherited `into_`, which creates a picture, text or group and hands back
 * the reference that the member keeps. C++ runs these initialisers in declaration order, so moving
 * a member also changes when its object is created. Many objects get only a size here. The
 * lesson's steps share them, and set place, scale, visibility and stacking at their start before
 * they animate. The lists at the end gather objects that steps handle together, and must stay
 * below the members they name.
 */
#pragma once

#include "engine/sprite.h"
#include "shell/catalogue_base.h"
#include "shell/constants.h"
#include "shell/palette.h"

namespace zuve::lightreactions {

/// Every object that the light-reactions lesson and simulation stage their steps from; each scene has a set of its own.
class Catalogue : public CatalogueBase {
    // Static, as are the styles after it, so the initialisers below can use it whatever their
    // order.
    static constexpr TextStyle HEADING{systemFontBold(21)};
    // For the region labels with a fixed place. `SIDE_NAME` is for the pair that `nameSides`
    // places anew in different views.
    static constexpr TextStyle SIDE_LABEL{.font = systemFontBold(15), .width = 200};
    /// No larger than the lettering of the graph beside it.
    static constexpr TextStyle AXIS_TITLE{.font = systemFontBold(9.5), .width = 200};
    static constexpr TextStyle SIDE_NAME{systemFontBold(12), palette::mutedInk};
    /// As large as the sides' other names.
    static constexpr TextStyle REGION_LABEL = SIDE_NAME;

public:
    /// The rotor's turns belong to `work`.
    Catalogue(Stage& stage, Scope& work);

    /// Also puts the electrons, the two bases that steps shrink, the membrane that they stretch, plastoquinone and the
    /// antenna pigments back at scale 1.
    void hideAssets();

    // The opening zoom
    Image& chloroplast = into_.addImage("photoexcitation/interact/41/chloroplast.png", {319.5, 200.5});
    // 501.6 by 316.8 is 0.88 times the 570 by 360 of `bkgTwo`. `one` has the same size, so the two
    // pictures cover each other when given the same place and scale.
    Image& two = into_.addImage("lightreactions/learn/6/2.png", {501.6, 316.8});
    Image& one = into_.addImage("lightreactions/learn/6/1.png", {501.6, 316.8});
    Image& closeup = into_.addImage("lightreactions/learn/6/closeup.png", {449.25, 100.25});

    // Light reaches a photosystem
    Image& bkg = into_.addImage("lightreactions/learn/7/bkg.png", {638.4, 403.2});
    // As large as `bkg`, 1.12 times 570 by 360, so that either can stand in the other's place
    // without a shift.
    Image& bkg2 = into_.addImage("lightreactions/learn/7/bkgps1.png", {638.4, 403.2});
    Image& arrow = into_.addImage("lightreactions/learn/7/arrow.png", {105.25, 52});
    // Held by value and built straight on the stage, unlike the references around it, so it lives
    // exactly as long as the catalogue.
    Mask arrowMask{into_.stage(), "lightreactions/learn/7/arrowMask.png"};
    Image& ray = into_.addImage("lightreactions/learn/7/ray.png", {135, 50.5});
    // A second object from the same picture: one object can stand in only one place at a time.
    Image& rayTwo = into_.addImage("lightreactions/learn/7/ray.png", {135, 50.5});
    Image& antenna = into_.addImage("lightreactions/learn/8/antenna.png", {244.5, 194.25});
    Image& bkgTwo = into_.addImage("lightreactions/learn/8/Bkg.png", {570, 360});
    Image& center = into_.addImage("lightreactions/learn/8/center.png", {45.75, 40});
    // `centre` counts right and down from the middle, so negative values lie to the left and
    // above. The quarter turn sets the title along a vertical axis.
    Text& units = into_.addText("Redox Potential\n(volts)", AXIS_TITLE, {.at = centre(-205, -47), .rotation = 270});
    Text& lumenText = into_.addText("Lumen", SIDE_LABEL, {.at = centre(210, 80)});
    Text& stromaText = into_.addText("Stroma", SIDE_LABEL, {.at = centre(210, -130)});
    // Without a place here: the cyclic-flow view puts it at (-205, -70) and the synthase view at
    // (-130, -52). `nameSidesOfMembrane` hides both names while `stromaText` and `lumenText` say
    // the same.
    Text& stromaName = into_.addText("Stroma", SIDE_NAME);
    Text& lumenName = into_.addText("Lumen", SIDE_NAME);

    // The antenna and the reaction centre
    Image& light = into_.addImage("lightreactions/learn/9/light.png", {201.5, 254.75});
    Image& eOneA = addElectron();
    Image& eOneB = addElectron();
    Image& eOneC = addElectron();
    /// The lesson lays it behind the antenna close-up, whose own lumen ends at the simulation's caption panel, and
    /// behind the whole electron transport chain, which it shows small.
    Image& lumenBelow = into_.addImage("lightreactions/learn/9/lumen.png", {1054.25, 118}, {.anchor = {0.27, 0.5}});
    // The anchor is a fraction of the size: 0.27 of 1110 is about 300, so the picture is placed by
    // a point 300 from its left edge and reaches some 810 to the right of it.
    Image& base = into_.addImage("lightreactions/learn/9/base.png", {1110, 246}, {.anchor = {0.27, 0.5}});
    Image& centerTwo = into_.addImage("lightreactions/learn/9/center.png", {34.5, 29.5});
    // The ten pigments are matched by position in `pigments`: `harvestLightInPsOne` puts entry i
    // on chlorophyll i of photosystem I, so `chOne` takes place 0 and `chTen` place 9.
    Image& chOne = into_.addImage("lightreactions/learn/9/ch1.png", {26, 26.5});
    Image& chTwo = into_.addImage("lightreactions/learn/9/ch2.png", {22.75, 23.25});
    Image& chThree = into_.addImage("lightreactions/learn/9/ch3.png", {26.5, 27});
    Image& chFour = into_.addImage("lightreactions/learn/9/ch4.png", {22.75, 23.25});
    Image& chFive = into_.addImage("lightreactions/learn/9/ch5.png", {26.5, 27});
    Image& chSix = into_.addImage("lightreactions/learn/9/ch6.png", {26.5, 27});
    Image& chSeven = into_.addImage("lightreactions/learn/9/ch7.png", {22.75, 23.25});
    Image& chEight = into_.addImage("lightreactions/learn/9/ch8.png", {26.5, 27});
    Image& chNine = into_.addImage("lightreactions/learn/9/ch9.png", {22.75, 23.25});
    Image& chTen = into_.addImage("photoexcitation/interact/45/PSIIcomponents/ch10.png", {28.5, 29});
    Image& eOne = addElectron();
    Image& eTwo = addElectron();
    // `stepBackToMembrane` rides this one and `eFour` down with the shrinking close-up, while
    // `eOne` and `eTwo` wait in the hidden overview. The change of view needs both sets at once.
    Image& eThree = addElectron();
    Image& eFour = addElectron();
    Image& energy = into_.addImage("lightreactions/learn/9/energy.png", {67, 67});
    Image& energy2 = into_.addImage("lightreactions/learn/9/energy.png", {67, 67});
    // The charge left on P700. In `closeCycle` the electrons arrive at 600 and it starts to fade
    // at 700, so it is not cancelled before they are there.
    Image& plusPlus = into_.addImage("lightreactions/learn/10/++.png", {22.5, 17});

    // Water, its protons, and the chain as far as cytochrome b6f
    Image& hPlusSeven = addProton();
    // Creation order is not counting order here: seven and eight come before two. Steps that count
    // protons index `protons` instead.
    Image& hPlusEight = addProton();
    // The "two" counts copies: this is the same picture as `h`. In `pqhTwo` it belongs to the
    // molecule.
    Image& hTwo = into_.addImage("lightreactions/learn/11/H.png", {28, 28});
    Image& hPlusTwo = addProton();
    Image& hPlusThree = addProton();
    Image& hPlusFour = addProton();
    Image& hPlusFive = addProton();
    Image& hPlusSix = addProton();
    Image& hPlusNine = addProton();
    Image& hPlusTen = addProton();
    Image& hPlusEleven = addProton();
    Image& hPlusTwelve = addProton();
    // 0.25 of 1140 is 285, half of 570, so the left edge falls where that of a centred picture 570
    // wide would, and the rest runs on to the right.
    Image& baseDotted = into_.addImage("lightreactions/learn/11/base.png", {1140, 464}, {.anchor = {0.25, 0.5}});
    Image& baseCenter = into_.addImage("lightreactions/learn/10/base.png", {569.25, 464});
    Image& h = into_.addImage("lightreactions/learn/11/H.png", {28, 28});
    Image& hPlus = addProton();
    Image& highlight = into_.addImage("lightreactions/learn/11/highlight.png", {105.25, 52});
    Image& o = into_.addImage("lightreactions/learn/11/O.png", {25.5, 25.5});
    Image& bSixF = into_.addImage("lightreactions/learn/14/b6f.png", {292.5, 243.25});
    Image& membrane = into_.addImage("lightreactions/learn/14/membrane.png", {1085, 400}, {.anchor = {0.263, 0.5}});
    Image& pq = into_.addImage("lightreactions/learn/14/pq.png", {28, 28});
    // As large as `pq`, which it covers exactly at the same place. `reducePlastoquinone` fades it
    // in from 3000 to 3300 and takes `pq` away at 3500, so that the carrier never vanishes between
    // the two.
    Image& pqhTwo = into_.addImage("lightreactions/learn/14/pqh2.png", {28, 28});
    Image& psTwo = into_.addImage("lightreactions/learn/14/PS2.png", {224.25, 247.5});
    Image& oA = into_.addImage("lightreactions/learn/11/O.png", {25.5, 25.5});

    // From plastocyanin to NADPH
    Image& pc = into_.addImage("lightreactions/learn/15/PC.png", {67, 66.25});
    Image& psOne = into_.addImage("lightreactions/learn/15/PSI.png", {262, 235.75});
    Image& fifteen = into_.addImage("lightreactions/learn/15/15source.png", {570, 360});
    Image& hTen = into_.addImage("lightreactions/learn/17/h10.png", {26, 26.5});
    // Replaces `psOne` while the antenna works. It stands at -25 where `psOne` stands at -30, so
    // ferredoxin also goes 5 lower, from -120 to -115, to stay docked.
    Image& psOneA = into_.addImage("lightreactions/learn/17/PSIa.png", {267.25, 241.25});
    // 0.723703 of 1031.5 is 746.5, which leaves 285 to the right of the anchor: the right edge
    // matches that of a centred picture 570 wide, and the surplus lies to the left.
    Image& twentyOne =
        into_.addImage("lightreactions/learn/21/21source.png", {1031.5, 360}, {.anchor = {0.723703, 0.5}});
    Image& ferredoxin = into_.addImage("lightreactions/learn/21/ferredoxin.png", {131.25, 80.25});
    Image& fnr = into_.addImage("lightreactions/learn/21/FNR.png", {164, 244});
    Image& nadp = into_.addImage("lightreactions/learn/21/nadp.png", {88.25, 28.75});
    Image& nadph = into_.addImage("lightreactions/learn/21/nadph.png", {88.25, 28.75});
    Image& nadph2 = into_.addImage("lightreactions/learn/21/nadph.png", {88.25, 28.75});
    Image& twentyTwo = into_.addImage("lightreactions/learn/22/22source.png", {570, 360});

    // ATP synthase
    Image& adp = into_.addImage("lightreactions/learn/23-26/adp.png", {65.55, 31.05});
    Image& atp = into_.addImage("lightreactions/learn/23-26/ATP.png", {80.4, 31.05});
    Text& txtStroma = into_.addText("Stroma", REGION_LABEL, {.at = centre(-100, -130)});
    Text& txtThylakoid = into_.addText("Thylakoid Lumen", REGION_LABEL, {.at = centre(0, 80)});
    // A sprite, since it has to turn: `passFirstProton` picks its "rotate" sequence before it
    // calls `turnRotor`.
    Sprite& atpaseOne = addRotor();
    Image& atpaseTwo = into_.addImage("lightreactions/learn/23-26/atpase2.png", {56.25, 129.75});
    Image& atpaseThree = into_.addImage("lightreactions/learn/23-26/atpase3.png", {56.25, 129.75});
    Image& atpaseFour = into_.addImage("lightreactions/learn/23-26/atpase4.png", {56.25, 129.75});
    // `makeTwoMoreAtp` fades this one in at the synthase and slides it to the second place of the
    // row, then `atpThree` to the third, while `atp` keeps the first.
    Image& atpTwo = into_.addImage("lightreactions/learn/23-26/ATP.png", {80.4, 31.05});
    Image& atpThree = into_.addImage("lightreactions/learn/23-26/ATP.png", {80.4, 31.05});
    Image& baseFull = into_.addImage("lightreactions/learn/23-26/basenew.png", {650, 232});
    // Its sideways place records progress: over the first four protons it moves to 172, 165, 160
    // and 155 right of the middle. A step that follows must start from the value at which the last
    // one ended.
    Image& p = into_.addImage("lightreactions/learn/23-26/P.png", {10.5, 10.5});
    Image& pTwo = into_.addImage("lightreactions/learn/23-26/P.png", {10.5, 10.5});

    // The summary, cyclic flow and the redox-potential graph
    Image& equation = into_.addImage("lightreactions/learn/27/equation.png", {570, 360});
    Image& source = into_.addImage("lightreactions/learn/28/source.png", {570, 360});
    // The first of the cycling pair. `sinkPair` and `riseToP700` give each electron a route of its
    // own, and `electroneTwo` has the longer way round P700's name, so the two are not
    // interchangeable.
    Image& electrone = into_.addImage("lightreactions/learn/30/electrone.png", {25.75, 25.75});
    Image& electroneTwo = into_.addImage("lightreactions/learn/30/electrone.png", {25.75, 25.75});
    Image& baseFullest = into_.addImage("lightreactions/learn/32/base.png", {570, 232});
    Image& baseGraph = into_.addImage("lightreactions/learn/33/base.png", {387.25, 245.25});
    Image& sixEighty = into_.addImage("lightreactions/learn/33/680.png", {37.5, 37});
    Image& sevenHundred = into_.addImage("lightreactions/learn/33/700.png", {37.5, 37});
    Image& nadpTwo = into_.addImage("lightreactions/learn/33/NADP.png", {53.25, 15});
    // Not a further copy of `nadph`: a smaller picture of its own, 65 wide instead of 88.25.
    Image& nadphTwo = into_.addImage("lightreactions/learn/33/nadph.png", {65, 18.25});

    // What lies above the big pictures
    Image& centerActual = into_.addImage("lightreactions/learn/9/center.png", {34.5, 29.5});
    Text& wavelengthText = into_.addText("680 nm", HEADING, {.at = centre()});
    // The middle is only a starting place; `nameSynthase` moves it to (95, -131).
    Text& atpText = into_.addText("ATP Synthase", HEADING, {.at = centre()});
    // Shown in the lumen, with `phEight` in the stroma. One pH unit is a factor of ten, so the
    // four between them mean 10,000 times the proton concentration, the gradient that drives the
    // synthase.
    Text& phFour = into_.addText("pH 4.0", HEADING);
    Text& phEight = into_.addText("pH 8.0", HEADING);

    // The lettering of a chloroplast diagram that no step shows yet
    Group& chloroLabelGroup = into_.addGroup();
    // Added to the group and not to `into_`, like the rest of this lettering, so that it is
    // handled with the group as one.
    Text& aChloro = chloroLabelGroup.addText("a", {systemFontBold(30)});
    Text& bChloro = chloroLabelGroup.addText("b", {systemFontBold(30)});
    Text& cChloro = chloroLabelGroup.addText("c", {systemFontBold(30)});
    Text& thykaloidLabel = chloroLabelGroup.addText("a: Thykaloid Lumen", {systemFontBold(13)});
    Text& stromaLabel = chloroLabelGroup.addText("b: Stroma Lamellae", {systemFontBold(13)});
    Text& granaLabel = chloroLabelGroup.addText("c: Grana Stacks", {systemFontBold(13)});
    // Starts at the same point as `aLineTwo`, so that the one letter points at two spots.
    Line& aLineOne = chloroLabelGroup.addLine({centre(-110, -80), centre(-70, -10)}, 5, BLACK);
    Line& aLineTwo = chloroLabelGroup.addLine({centre(-110, -80), centre(-20, -30)}, 5, BLACK);
    Line& bLine = chloroLabelGroup.addLine({centre(0, 90), centre(0, 20)}, 5, BLACK);
    // A brace set as large text, not a `Line` like its neighbours.
    Text& cLine = chloroLabelGroup.addText("}", {systemFont(100)});

    // The simulation's targets
    Image& rayYellowOne = into_.addImage("lightreactions/interact/35/rayYellow.png", {135, 50.5});
    Image& rayYellowTwo = into_.addImage("lightreactions/interact/35/rayYellow.png", {135, 50.5});
    Image& rayYellowThree = into_.addImage("lightreactions/interact/35/rayYellow.png", {135, 50.5});
    Image& sun = into_.addImage("lightreactions/interact/35/sun.png", {96, 77.5});
    Image& carotOne = into_.addImage("photoexcitation/interact/45/PSIIcomponents/carot1.png", {16.38, 41.58});
    Image& carotTwo = into_.addImage("photoexcitation/interact/45/PSIIcomponents/carot2.png", {18.27, 41.37});
    Image& carotThree = into_.addImage("photoexcitation/interact/45/PSIIcomponents/carot3.png", {37.8, 29.19});
    Image& carotFour = into_.addImage("photoexcitation/interact/45/PSIIcomponents/carot4.png", {34.65, 33.39});
    Image& slider = into_.addImage("photoexcitation/interact/48/slider.png", {10.92, 49.56});

    // Sets that are staged together, each in counting order
    const Objects pigments{chOne, chTwo, chThree, chFour, chFive, chSix, chSeven, chEight, chNine, chTen};
    const Objects sideNames{stromaName, lumenName};
    // The order is a contract. `showWaitingSynthase` lays out six to a row, so `hPlusSeven`, at
    // index 6, begins the second row. The first four make the first ATP, and `makeTwoMoreAtp` goes
    // on from index 4, `hPlusFive`, to index 11, `hPlusTwelve`.
    const Objects protons{hPlus,      hPlusTwo,   hPlusThree, hPlusFour, hPlusFive,   hPlusSix,
                          hPlusSeven, hPlusEight, hPlusNine,  hPlusTen,  hPlusEleven, hPlusTwelve};

private:
    // Each call creates a new object, so this is for initialisers and not for looking up an
    // electron.
    Image& addElectron() { return into_.addImage("lightreactions/learn/9/e-_1.png", {37.5, 37.75}); }
    Image& addProton() { return into_.addImage("lightreactions/learn/11/h+.png", {27, 27}); }
    // Runs in the middle of construction, for `atpaseOne`, so it must not touch members declared
    // after that one: their references are not bound yet.
    Sprite& addRotor();
};

}  // namespace zuve::lightreactions
