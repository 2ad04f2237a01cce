// Texts that several menus of the root, tab-page and standard DTM views
// share, each kept once.
#pragma once

namespace views {

// The PROFIBUS reset dialogs and their master-reset pages, online and offline.
inline constexpr const char* kResetHelp =
    "Commands the field device electronics to reset.  "
    "|de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik.  "
    "|fr|Commande la remise à zéro du système électronique de l'appareil de terrain.  "
    "|it|Genera un reset della parte elettronica degli apparecchi di campo.  "
    "|es|Efectúa un reset de la electrónica del aparato de campo.";

// The roots of the profile tab pages; three blanks before the German
// section and the Spanish one tagged "|sp|".
inline constexpr const char* kProfileRootLabel =
    "Ultrasonic Flowmeter   |de|Ultraschall Durchflußmeßeinrichtung  "
    "|fr|Dispositif de mesure du débit ultra-sons  |it|Misuratore di portata ultrasuoni  "
    "|sp|Caudalímetro ultrasonidos";

}  // namespace views
