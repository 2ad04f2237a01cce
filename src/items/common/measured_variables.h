// The names of the device's measured variables, as the analog-input blocks,
// the totalizer's channel, the display lines, the simulation and the menus
// name them.
#pragma once

namespace measured_variables {

inline constexpr char kVolumeFlow[] =
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
inline constexpr char kFlowVelocity[] =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";
inline constexpr char kSoundVelocity[] =
    "Sound velocity  |de|Schallgeschwindigkeit  |fr|Sound velocity  |it|Velocita suono";

}  // namespace measured_variables
