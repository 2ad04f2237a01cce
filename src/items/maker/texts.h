// Texts that several of the maker's variable files share.
#pragma once

namespace maker {

// The last entry of the pipe standards, pipe and liner materials, liquids
// and nominal diameters.
inline constexpr char kOthers[] = "Others|de|Andere|fr|Autre|it|Altri";

// The labels of two process values, which their stored copies carry too.
inline constexpr char kWallThicknessLabel[] =
    "Wall thickness  |de|Wandstärke  |fr|Épaisseur paroi  |it|Spessore tubo";
inline constexpr char kSoundVelocityLiquidLabel[] =
    "Sound velocity liquid  |de|Schallgeschwindigkeit Flüssigkeit  |fr|Sound velocity liquide  "
    "|it|Velocita suono liquido";

}  // namespace maker
