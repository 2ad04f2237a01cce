// The texts of the codes that the PA profile reserves in its lists: not used
// (250), none (251), unknown (252) and special (253) among the manufacturers
// and the block classes, and not used (1996), unknown (1998) and special
// (1999) among the unit codes.
#pragma once

#include "items/common/variable_builder.h"

namespace reserved_codes {

inline constexpr char kNotUsed[] =
    "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado";
inline constexpr char kNone[] = "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin";
inline constexpr char kUnknown[] = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";
inline constexpr char kSpecial[] = "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial";

// The reserved codes 250 to 253 of the manufacturer and class lists.
inline constexpr EnumeratorRow kReservedCodes[4] = {
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpecial},
};

}  // namespace reserved_codes
