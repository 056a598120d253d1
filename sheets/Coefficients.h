#pragma once

// The coefficients that more than one quantity sheet applies. Each is the
// double nearest the decimal written; a formula uses it where its grouping
// says, since the grouping decides the last bit of the result.
namespace coefficient {

// On the cement, sand, gravel, concrete mix and hardcore, for what is lost on site.
constexpr double lossCoefficient = 1.1;

// Sacks of cement (50 kg) per cubic metre of concrete or mortar: 350 kg.
constexpr double cementSacksPerCubicMetre = 7;

// The shares of sand and of gravel in the aggregate of a cubic metre of concrete.
constexpr double sandShare = 0.4;
constexpr double gravelShare = 0.6;

// Welded mesh bought per square metre of slab, for the overlap of its sheets.
constexpr double meshOverlap = 1.125;

} // namespace coefficient
