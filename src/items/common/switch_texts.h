// The texts of the device's on/off choices. The device description words
// "Off" two ways: the write lock, the hardware write protection, the positive
// zero return, the measurement mode and the simulated measurand say
// "Désactiver" in French; the display lines, the low-flow cut-off, the
// simulation's fail-safe mode and the totalizer's channel say "Fermé".
#pragma once

namespace switch_texts {

inline constexpr char kOn[] = "On  |de|Ein  |fr|Activé  |it|Attivato";
inline constexpr char kOff[] = "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off";
inline constexpr char kOffClosed[] = "Off  |de|Aus  |fr|Fermé  |it|Più distante";

}  // namespace switch_texts
