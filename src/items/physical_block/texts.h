// Texts of the physical block that its methods and menus show as well.
#pragma once

namespace phys {

// The factory reset: the variable, the method that runs it, and the method's
// prompt.
inline constexpr char kFactoryResetLabel[] =
    "Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
    "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro";

// The block object, and the diagnosis page of the block.
inline constexpr char kPhysicalBlockLabel[] =
    "Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  |es|Bloque físico";

}  // namespace phys
