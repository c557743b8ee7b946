#pragma once

#include "engine/colour.h"

/// One thing, one colour: in every picture, and in whatever the scenes draw themselves.
namespace zuve::palette {

// Lettering and controls
inline constexpr Colour ink = Colour::hex(0x23303B);
inline constexpr Colour mutedInk = Colour::hex(0x566573);
inline constexpr Colour brand = Colour::hex(0x0B7A55);
inline constexpr Colour panel = Colour::hex(0xEEF2F0);

// Verdicts
inline constexpr Colour right = brand;
inline constexpr Colour wrong = Colour::hex(0xD8353C);

// Surroundings
inline constexpr Colour sun = Colour::hex(0xFFC933);
inline constexpr Colour sky = Colour::hex(0xC4E6F7);
inline constexpr Colour lumen = Colour::hex(0xEAF5FC);
/// The lumen's ground below a membrane: tinted enough to tell it from the stroma, and still light enough for muted ink
/// (4.5 to 1).
inline constexpr Colour deepLumen = lumen.mixed(Colour::hex(0xB4D8F0), 0.5);
inline constexpr Colour stroma = Colour::hex(0xE3F0CF);
inline constexpr Colour lipid = Colour::hex(0xE9C98F);
inline constexpr Colour thylakoid = Colour::hex(0x3B9A4E);

// Living things and instruments
inline constexpr Colour leaf = Colour::hex(0x4BA23F);
inline constexpr Colour nucleus = Colour::hex(0xA58BC4);
inline constexpr Colour wood = Colour::hex(0xA8552B);
inline constexpr Colour steel = Colour::hex(0xC5CED3);

// Proteins
inline constexpr Colour psII = Colour::hex(0xBFE5DD);
inline constexpr Colour psI = Colour::hex(0xD9E8B4);
inline constexpr Colour oec = Colour::hex(0xB4D8F0);
inline constexpr Colour b6f = Colour::hex(0xC9CDF2);
inline constexpr Colour synthase = Colour::hex(0xFAD9A0);
inline constexpr Colour fnr = Colour::hex(0xF5C6D6);

// Pigments and carriers
inline constexpr Colour chlorophyllA = Colour::hex(0x0B7A4B);
inline constexpr Colour chlorophyllB = Colour::hex(0x79BE3C);
inline constexpr Colour carotenoid = Colour::hex(0xEE8412);
/// Pheophytin, photosystem II's primary acceptor. Photosystem I's is a chlorophyll a and is drawn as one.
inline constexpr Colour acceptor = Colour::hex(0x2F74C8);
inline constexpr Colour quinone = Colour::hex(0x8A4FC2);
inline constexpr Colour ironSulphur = Colour::hex(0xA8552B);
inline constexpr Colour plastocyanin = Colour::hex(0x2A93C9);

// Particles
inline constexpr Colour electron = Colour::hex(0xFFD51F);
inline constexpr Colour proton = Colour::hex(0xD8353C);
inline constexpr Colour oxygen = Colour::hex(0x1E7FC2);

// Products
inline constexpr Colour atp = Colour::hex(0xF7B733);
inline constexpr Colour phosphate = Colour::hex(0x14606B);
inline constexpr Colour nadph = Colour::hex(0xA82F72);

}  // namespace zuve::palette
