// The engineering-unit codes: the unit code table of the PROFIBUS PA profile
// and the device's own volume-flow codes. Each row: code, symbol (the
// description), the unit's name (the help: all language sections where the
// text is known whole, the English section otherwise).
//
// The output scale of an analog-input block offers them in this order:
//
//   1000 to 1302, then 1303 (whose symbol a block gives itself), then 1304 to
//   1520, 1551 to 1566 and the special codes 1996, 1998, 1999, 1997; then 1995,
//   whose description is the user's unit text read at each request; then, in a
//   block that offers them, the device's own 47 volume-flow codes.
//
// The other unit lists of the device take the rows they share with this table
// from it, by code (`unitCode`), and the unit's name alone where the list
// shows another symbol; a row whose name differs stays with its own list.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

#include "items/common/reserved_codes.h"
#include "items/common/variable_builder.h"

namespace unit_codes {

// 303 rows, one per code from 1000 to 1302 with no gaps (1302 − 1000 + 1 = 303). The row of code c
// therefore sits at index c − 1000; for example, 1034, m³, is at index 34. The array bound is this
// count: a table with more initializers fails to compile, and one with fewer is padded with
// value-initialized rows.
inline constexpr std::size_t kUnitCodesTo1302Count = 303;
// 237 rows. 1304 to 1520 is 217 codes and 1551 to 1566 is 16; with the four special codes 1996,
// 1998, 1999 and 1997 that makes 217 + 16 + 4 = 237. Codes 1521 to 1550, 1303 and 1995 have no row
// here. The special rows take the reserved_codes literals themselves as descriptions, so they
// share those addresses, and their helps are empty.
inline constexpr std::size_t kUnitCodesFrom1304Count = 237;
// 47 rows for codes 32768 to 32814 (32814 − 32768 + 1 = 47), each code once but not in code order.
// 32780 to 32782 follow 32771, 32776 to 32779 come next, and 32772 to 32775 follow them. The three
// tables together hold 303 + 237 + 47 = 587 rows.
inline constexpr std::size_t kDeviceUnitCodesCount = 47;

// No table holds a row for 1995, so unitCode(1995) does not compile. The description of this code
// is the user's unit text, read at each request rather than kept as a literal.
inline constexpr ddlong kTextualUnitCode = 1995;

// The label and help of a unit variable.
inline constexpr char kUnitLabel[] = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad";
// Being inline, kUnitLabel and kUnitHelp each have a single address across all translation units.
// That matters because RowTexts::text and ListTextsView find a kept text by comparing the
// literal's pointer, not its characters. Every unit variable built from these two constants
// therefore reaches the same kept texts.
inline constexpr char kUnitHelp[] =
    "Engineering unit to be displayed with the Digital Value representation,   "
    "Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   "
    "Limit, and Upper Sensor Limit.  "
    "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   "
    "Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
    "|fr|Unité physique affichée avec la valeur numérique pour la plage de   "
    "mesure min., la fin de la mesure, le début de la mesure, la limite   "
    "de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure.  "
    "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   "
    "fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   "
    "e soglia superiore campo di misurazione.  "
    "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   "
    "inicio y final de medida, límite inferior y límite superior del rango   de medida.";

// Rows are in ascending code order. A few descriptions carry language sections of their own (1022,
// 1038, 1084), and some helps are empty strings (1046 pint, 1139 torr). The inline array has one
// address program-wide; sharedEnumeratorTexts and RowTexts::addList use that address as the list's
// key. At 303 entries it is above the 32 from which sharedEnumeratorTexts keeps texts.
inline constexpr EnumeratorRow kUnitCodesTo1302[kUnitCodesTo1302Count] = {
    {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001, "°C",
     "degree Celsius; delta-T 1°C = delta-T 1K  "
     "|de|Grad Celsiuus ; delta-T 1°C = delta-T 1K  "
     "|fr|Degré Celsius ; delta-T 1°C = delta-T 1K  "
     "|it|Gradi Celsius; delta T 1° C= delta T 1 K  "
     "|es|Grado Celsius; delta T 1°C = delta T 1K"},
    {1002, "°F",
     "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  "
     "|it|Gradi Fahrenheit  |es|Grados Fahrenheit"},
    {1003, "°R",
     "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  "
     "|it|Gradi Rankine  |es|Grados Rankine"},
    {1004, "r",
     "radian; 1 r = 1 m/m = 1  |de|Bogenmaß; 1 r = 1 m/m = 1  "
     "|fr|Radian ; 1 r = 1 m/m = 1  |it|Radiante; 1 r = 1 m/m = 1  "
     "|es|Radiante; 1 r = 1 m/m = 1"},
    {1005, "°", "Degree; 1° = (p/180) rad"},
    {1006, "'", "Minute; 1' = (1/60)°"},
    {1007, "''", "Second; 1'' = (1/60)'"},
    {1008, "gon",
     "gon (or grade); 1 gon = (p/200)rad  "
     "|fr|Gon (ou degré) ; 1 gon = (p/200)rad  "
     "|it|gon (oppure gradi); 1 gon = (p/200)rad  "
     "|es|gon (o grados); 1 gon = (p/200)rad"},
    {1009, "rev", "Revolution"},
    {1010, "m", "Meter; SI  |fr|Mètre ; SI  |it|Metri; SI  |es|Metros; SI"},
    {1011, "km", "Kilometer"},
    {1012, "cm", "Centimeter"},
    {1013, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"},
    {1014, "µm", "Micrometer  |fr|Micromètre  |it|Micrometro  |es|Micrómetros"},
    {1015, "nm", "Nanometer  |fr|Nanomètre  |it|Nanometro  |es|Nanómetros"},
    {1016, "pm", "Picometer  |fr|Picomètre  |it|Picometro  |es|Picómetros"},
    {1017, "Å",
     "Angstrom; 1 Å = 10-10m  |fr|Angstrom ; 1 Å = 10-10m  "
     "|it|Angstrom; 1 Å = 10-10m  |es|Angstrom; 1 Å = 10-10m"},
    {1018, "ft", "Feet; 1 ft = 0.3048 m"},
    {1019, "inch", "Inch; 1 in = 2.54 cm"},
    {1020, "yd", "Yard; 1 yd = 0.9144 m"},
    {1021, "Mile", "1 Mile = 1609 m"},
    {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  "
"|es|Milla náutica",
     "Nautical mile; 1 nautical mile = 1852 meters  "
     "|de|Seemeile; 1 Seemeile = 1852 Meter  "
     "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  "
     "|it|Miglio nautico; 1 Miglio nautico = 1852 metri  "
     "|es|Milla náutica; 1 milla náutica = 1852 metros"},
    {1023, "m²", "Square meter"},
    {1024, "km²", "Square kilometer"},
    {1025, "cm²", "Square centimeter"},
    {1026, "dm²", "Square decimeter"},
    {1027, "mm²", "Square millimeter"},
    {1028, "a", "Are; 1 a = 100 m²"},
    {1029, "ha", "Hectare; 1 ha = 10000 m²"},
    {1030, "in²", "Square inch"},
    {1031, "ft²", "Square feet"},
    {1032, "yd²", "Square yard"},
    {1033, "mile²", "Square mile"},
    {1034, "m³",
     "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metro cubo  "
     "|es|Metros cúbicos"},
    {1035, "dm³",
     "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètre cube  "
     "|it|Decimetro cubo  |es|Decímetros cúbicos"},
    {1036, "cm³",
     "Cubic centimeter  |de|Kubikcentimeter  |fr|Centimètre cube  "
     "|it|Centimetro cubo  |es|Centímetros cúbicos"},
    {1037, "mm³", "Cubic millimeter"},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
     "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  "
     "|fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
     "|es|Litros; 1 L = 10-³ m³"},
    {1039, "cl", "Centiliter"},
    {1040, "ml",
     "Milliliter  |de|Milliliter  |fr|Millilitre  |it|Mllilitro  "
     "|es|Mililitros"},
    {1041, "hl",
     "Hectoliter  |de|Hektoliter  |fr|Hectolitre  |it|Ettolitro  "
     "|es|Hectólitros"},
    {1042, "in³", "Cubic inch"},
    {1043, "ft³",
     "Cubic feet  |de|Kubikfuss  |fr|Pied cube  |it|Piede cubo (ft.)  "
     "|es|Pies cúbicos"},
    {1044, "yd³", "Cubic yard"},
    {1045, "mile³", "Cubic mile"},
    {1046, "pint", ""},
    {1047, "quart", ""},
    {1048, "gallon",
     "US gallon  |de|US Gallone  |fr|Gallon US  |it|Gallone USA  "
     "|es|Galón US"},
    {1049, "ImpGal",
     "Imperial gallon  |fr|Gallon impérial  |it|Gallone imperiale  "
     "|es|Galón imperial"},
    {1050, "bushel", ""},
    {1051, "bbl",
     "barrel; 1 bbl = 42 US gallons  |de|Barrel; 1 bbl = 42 US Gallonen  "
     "|fr|Baril ; 1 bbl = 42 gallons US  |it|Barile; 1bbl=42 Galloni USA  "
     "|es|barril; 1 bbl = 42 galones US"},
    {1052, "bbl (liq) ",
     "Barrel liquid; 1 liquid bbl = 31.5 US gallons  "
     "|fr|Baril liquide ; 1 liquid bbl = 31.5 gallons US  "
     "|it|Barili liquidi; 1 barile liquido=31,5 galloni USA  "
     "|es|Barril líquido; 1 liquid bbl = 31.5 US galones"},
    {1053, "SCF", "Standard cubic feet"},
    {1054, "s", "Second; SI"},
    {1055, "ks", "Kilosecond"},
    {1056, "ms", "Millisecond"},
    {1057, "µs", "Microsecond"},
    {1058, "min", "Minute; 1 min = 60 s"},
    {1059, "h", "Hour; 1 h = 60 min"},
    {1060, "d", "Day; 1 d = 24 h"},
    {1061, "m/s",
     "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  "
     "|it|Metri al secondo  |es|Metros por segundo"},
    {1062, "mm/s", "Millimeter per second"},
    {1063, "m/h", "Meter per hour"},
    {1064, "km/h", "Kilometer per hour"},
    {1065, "knot", "Knot; 1 knot = 1852 m/h"},
    {1066, "in/s", "Inch per second"},
    {1067, "ft/s", "Feet per second"},
    {1068, "yd/s", "Yard per second"},
    {1069, "in/min", "Inch per minute"},
    {1070, "ft/min", "Feet per minute"},
    {1071, "yd/min", "Yard per minute"},
    {1072, "in/h", "Inch per hour"},
    {1073, "ft/h", "Feet per hour"},
    {1074, "yd/h", "Yard per hour"},
    {1075, "MPH", "Miles per hour"},
    {1076, "m/s²", "Meter per second squared"},
    {1077, "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    {1082, "1/s", "Per second"},
    {1083, "1/min", "Per minute"},
    {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  "
"|it|Rotazioni al secondo   |es|Vueltas/segundo",
     "Revolutions per second  |de|Umdrehungen pro Sekunde  "
     "|fr|Rotations par seconde  |it|Rotazioni al secondo  "
     "|es|Revoluciones por segundo"},
    {1085, "RPM", "Revolutions per minute"},
    {1086, "r/s", "Radian per second"},
    {1087, "1/s²", "Per second squared"},
    {1088, "kg", "Kilogram; SI"},
    {1089, "g", "Gram"},
    {1090, "mg", "Milligram"},
    {1091, "Mg", "Megagram"},
    {1092, "t", "Metric ton; 1 t = 1000 kg"},
    {1093, "oz", "Ounce"},
    {1094, "lb", "Pound"},
    {1095, "STon", "Short ton; 1 STon = 2000 lb"},
    {1096, "LTon", "Long ton; 1 LTon = 2240 lb"},
    {1097, "kg/m³", "Kilogram per cubic meter"},
    {1098, "Mg/m³", "Megagram per cubic meter"},
    {1099, "kg/dm³", "Kilogram per cubic decimeter"},
    {1100, "g/cm³", "Gram per cubic centimeter"},
    {1101, "g/m³", "Gram per cubic meter"},
    {1102, "t/m³", "Metric ton per cubic meter"},
    {1103, "kg/L", "Kilogram per liter"},
    {1104, "g/ml", "Gram per milliliter"},
    {1105, "g/L", "Gram per liter"},
    {1106, "lb/in³", "Pound per cubic inch"},
    {1107, "lb/ft³", "Pound per cubic feet"},
    {1108, "lb/gal", "Pound per US gallon"},
    {1109, "STon/yd³", "Short ton per cubic yard"},
    {1110, "degTwad",
     "Degrees Twaddell  |fr|Degrés Twaddell  |it|Gradi Twaddell  "
     "|es|Grados Twaddell"},
    {1111, "degBaum hv",
     "Degrees Baume heavy  |fr|Degrés Baume lourds  "
     "|it|Gradi Baume pesanti  |es|Grados Baumé pesados"},
    {1112, "degBaum lt",
     "Degrees Baume light  |fr|Degrés Baume légers  "
     "|it|Gradi Baume leggeri  |es|Grados Baumé ligeros"},
    {1113, "degAPI", "Degrees API  |fr|Degrés API  |it|Gradi API  |es|Grados API"},
    {1114, "SGU",
     "Specific gravity units  |fr|Unités de gravité spéciales  "
     "|it|Unità peso specifico  |es|Unidades específicas de gravedad"},
    {1115, "kg/m", "Kilogram per meter"},
    {1116, "mg/m", "Milligram per meter"},
    {1117, "tex",
     "Tex; 1 tex = 10-6kg/m = 1 g/km  |fr|Tex; 1 tex = 10-6kg/m = 1 g/km  "
     "|it|Tex; 1 tex = 10-6kg/m = 1 g/km  |es|Tex; 1 tex = 10-6kg/m = 1 g/km"},
    {1118, "kg/m²", "Kilogram per square meter"},
    {1119, "kg m/s", "Kilogram meter per second"},
    {1120, "N", "Newton; 1 N = 1 kg m/s²"},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "µN", "Micronewton"},
    {1125, "kg-m²/s", "Kilogram square meter per second"},
    {1126, "Nm", "Newton meter"},
    {1127, "MNm",
     "Meganewton meter  |fr|Mètre méganewton  |it|Metri meganewton  "
     "|es|Meganewton metro"},
    {1128, "kNm", "Kilonewton meter"},
    {1129, "mNm", "Millinewton meter"},
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "µPa", "Micropascal"},
    {1136, "hPa", "Hectopascal"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr", ""},
    {1140, "atm", "Atmosphere; 1 atm = 101325 Pa"},
    {1141, "psi", "Pounds per square inch"},
    {1142, "psia", "Pounds per square inch absolute"},
    {1143, "psig", "Pounds per square inch gauge"},
    {1144, "g/cm²", "Gram per square centimeter"},
    {1145, "kg/cm²", "Kilogram per square centimeter"},
    {1146, "inH2O", "Inches of water"},
    {1147, "inH2O (4°C)", "Inches of water at 4 °C"},
    {1148, "inH2O (68°F)", "Inches of water at 68 °F"},
    {1149, "mmH2O", "Millimeters of water"},
    {1150, "mmH2O (4°C)", "Millimeters of water at 4 °C"},
    {1151, "mmH2O (68°F)", "Millimeters of water at 68 °F"},
    {1152, "ftH2O", "Feet of water"},
    {1153, "ftH2O (4°C)", "Feet of water at 4 °C"},
    {1154, "ftH2O (68°F)", "Feet of water at 68 °F"},
    {1155, "inHg", "Inches of mercury"},
    {1156, "inHg (0°C) ", "Inches of mercury at 0 °C"},
    {1157, "mmHg", "Millimeters of mercury"},
    {1158, "mmHg (0°C)", "Millimeters of mercury at 0 °C"},
    {1159, "Pa-s", "Pascal second"},
    {1160, "m²/s", "Square meter per second"},
    {1161, "P", "Poise  |fr|Poise  |it|Poise  |es|Poise"},
    {1162, "cP",
     "Centipoise; 1 cP = 1 mPa-s  |fr|Centipoise ; 1 cP = 1 mPa-s  "
     "|it|Centipoise; 1 cP = 1 mPa-s  |es|Centipoise; 1 cP = 1 mPa-s"},
    {1163, "St", "Stokes  |fr|Stoke  |it|Stokes  |es|Stokes"},
    {1164, "cSt",
     "Centistokes; 1 cSt = 1 mm²/s  |fr|Centistoke ; 1 cSt = 1 mm²/s  "
     "|it|Centistokes; 1 cSt = 1 mm²/s  |es|Centistokes; 1 cSt = 1 mm²/s"},
    {1165, "N/m", "Newton per meter"},
    {1166, "mN/m", "Millinewton per meter"},
    {1167, "J",
     "Joule; 1 J = 1 N-m  |fr|Joule ; 1 J = 1 N-m  |it|Joule; 1 J = 1 N-m  "
     "|es|Joule; 1 J = 1 N-m"},
    {1168, "EJ", "Exajoules"},
    {1169, "PJ", "Petajoules"},
    {1170, "TJ", "Terajoules"},
    {1171, "GJ", "Gigajoules"},
    {1172, "MJ", "Megajoules"},
    {1173, "kJ", "Kilojoules"},
    {1174, "mJ", "Millijoules"},
    {1175, "WH", "Watt hour"},
    {1176, "TWH", "Terawatt hour"},
    {1177, "GWH", "Gigawatt hour"},
    {1178, "MWH", "Megawatt hour"},
    {1179, "KWH", "Kilowatt hour"},
    {1180, "cal", "Calorie"},
    {1181, "kcal", "Kilocalorie"},
    {1182, "Mcal", "Megacalorie"},
    {1183, "Btu",
     "British thermal unit; 1 Btu = 0.2519958 kcal  "
     "|fr|British thermal unit  1 Btu = 0.2519958 kcal  "
     "|it|British thermal unit; 1 Btu = 0.2519958 kcal  "
     "|es|British thermal unit; 1 Btu = 0.2519958 kcal"},
    {1184, "decatherm", ""},
    {1185, "ft-lb", "Foot pound force"},
    {1186, "W", "Watt; 1 W = 1 J/s"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW", "Kilowatt"},
    {1191, "mW", "Milliwatt"},
    {1192, "µW", "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h", "Megacalorie per hour"},
    {1196, "MJ/h", "Megajoule per hour"},
    {1197, "Btu/h", "British thermal unit per hour"},
    {1198, "hp", "Horsepower"},
    {1199, "W/(m-K)", "Watt per meter kelvin"},
    {1200, "W/(m²-K)", "Watt per square meter kelvin"},
    {1201, "m²-K/W", "Square meter kelvin per watt"},
    {1202, "J/K", "Joule per kelvin"},
    {1203, "kJ/K", "Kilojoule per kelvin"},
    {1204, "J/(kg-K)", "Joule per kilogram kelvin"},
    {1205, "kJ/(kg-K)", "Kilojoule per kilogram kelvin"},
    {1206, "J/kg", "Joule per kilogram"},
    {1207, "MJ/kg", "Megajoule per kilogram"},
    {1208, "kJ/kg", "Kilojoule per kilogram"},
    {1209, "A", "Ampere; SI  |fr|Ampère; SI  |it|Ampere; SI  |es|Ampère; SI"},
    {1210, "kA", "Kiloampere"},
    {1211, "mA", "Milliampere  |fr|Milliampère  |it|Milliampere  |es|MiliAapère"},
    {1212, "µA", "Microampere  |fr|Microampère  |it|Microampere  |es|Microampère"},
    {1213, "nA", "Nanoampere  |fr|Nanoampère  |it|Nanoampere  |es|Nanoampère"},
    {1214, "pA", "Picoampere  |fr|Picoampère  |it|Picoampere  |es|Picoampère"},
    {1215, "C", "Coulomb; 1 C = 1 A-s"},
    {1216, "MC", "Megacoulomb  |fr|Mégacoulomb  |it|Megacoulomb  |es|Megacoulomb"},
    {1217, "kC", "Kilocoulomb  |fr|Kilocoulomb  |it|Chilocoulomb  |es|Kilocoulomb"},
    {1218, "µC", "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah", "Ampere hour"},
    {1222, "C/m³", "Coulomb per cubic meter"},
    {1223, "C/mm³", "Coulomb per cubic millimeter"},
    {1224, "C/cm³", "Coulomb per cubic centimeter"},
    {1225, "kC/m³", "Kilocoulomb per cubic meter"},
    {1226, "mC/m³", "Millicoulomb per cubic meter"},
    {1227, "µC/m³", "Microcoulomb per cubic meter"},
    {1228, "C/m²", "Coulomb per square meter"},
    {1229, "C/mm²", "Coulomb per square millimeter"},
    {1230, "C/cm²", "Coulomb per square centimeter"},
    {1231, "kC/m²", "Kilocoulomb per square meter"},
    {1232, "mC/m²", "Millicoulomb per square meter"},
    {1233, "µC/m²", "Microcoulomb per square meter"},
    {1234, "V/m", "Volt per meter"},
    {1235, "MV/m", "Megavolt per meter"},
    {1236, "KV/m", "Kilovolt per meter"},
    {1237, "V/cm", "Volt per centimeter"},
    {1238, "mV/m", "Millivolt per meter"},
    {1239, "µV/m", "Microvolt per meter"},
    {1240, "V", "Volt; 1 V = 1 W/A"},
    {1241, "MV", "Megavolt"},
    {1242, "KV", "Kilovolt"},
    {1243, "mV", "Millivolt"},
    {1244, "µV", "Microvolt"},
    {1245, "F", "Farad; 1 F = 1 C/V"},
    {1246, "mF", "Millifarad"},
    {1247, "µF", "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    {1250, "F/m", "Farad per meter"},
    {1251, "µF/m", "Microfarad per meter"},
    {1252, "nF/m", "Nanofarad per meter"},
    {1253, "pF/m", "Picofarad per meter"},
    {1254, "C-m", "Coulomb meter"},
    {1255, "A/m²", "Ampere per square meter"},
    {1256, "MA/m²", "Megaampere per square meter"},
    {1257, "A/cm²", "Ampere per square centimeter"},
    {1258, "kA/m²", "Kiloampere per square meter"},
    {1259, "A/m", "Ampere per meter"},
    {1260, "KA/m", "Kiloampere per meter"},
    {1261, "A/cm", "Ampere per centimeter"},
    {1262, "T",
     "Tesla; 1 T = 1 Wb/m²  |fr|Tesla ; 1 T = 1 Wb/m²  |it|Tesla  "
     "|es|Tesla; 1 T = 1 Wb/m²"},
    {1263, "mT", "Millitesla  |fr|Millitesla  |it|Millitesla  |es|Militesla"},
    {1264, "µT", "Microtesla  |fr|Microtesla  |it|Microtesla  |es|Microtesla"},
    {1265, "nT", "Nanotesla  |fr|Nanotesla  |it|Nanotesla  |es|Nanotesla"},
    {1266, "Wb",
     "Weber; 1 Wb = 1 V-s  |fr|Weber ; 1 Wb = 1 V-s  "
     "|it|Weber; 1 Wb = 1 V-s  |es|Weber; 1 Wb = 1 V-s"},
    {1267, "mWb", "Milliweber  |fr|Milliwebers  |it|Milliweber  |es|Miliweber"},
    {1268, "Wb/m", "Weber per meter"},
    {1269, "KWb/m", "Kiloweber per meter"},
    {1270, "H",
     "Henry; 1 H = 1 Wb/A  |fr|Henry ; 1 H = 1 Wb/A  "
     "|it|Henry; 1 H = 1 Wb/A  |es|Henry; 1 H = 1 Wb/A"},
    {1271, "mH", "Millihenry"},
    {1272, "µH", "Microhenry  |fr|Microhenry  |it|Microhenry  |es|Microhenry"},
    {1273, "nH", "Nanohenry  |fr|Nanohenry  |it|Nanohenry  |es|Nanohenry"},
    {1274, "pH", "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenry"},
    {1275, "H/m", "Henry per meter"},
    {1276, "µH/m", "Microhenry per meter"},
    {1277, "nH/m", "Nanohenry per meter"},
    {1278, "Am²", "Ampere square meter"},
    {1279, "Nm²/A", "Newton square meter per ampere"},
    {1280, "Wb-m", "Weber meter"},
    {1281, "Ohm", "Ohm; 1 Ohm = 1 V/A"},
    {1282, "GOhm", "Gigaohm"},
    {1283, "MOhm", "Megaohm"},
    {1284, "kOhm", "Kiloohm"},
    {1285, "mOhm", "Milliohm"},
    {1286, "µOhm", "Microohm"},
    {1287, "S",
     "Siemens; 1 S = 1 W-1  |fr|Siemens ; 1 S = 1 W-1  "
     "|it|Siemens; 1 S = 1 W-1  |es|Siemens; 1 S = 1 W-1"},
    {1288, "kS", "Kilosiemens"},
    {1289, "mS", "Millisiemens"},
    {1290, "µS", "Microsiemens  |fr|Microsiemens  |it|Microsiemens  |es|Microsiemens"},
    {1291, "Ohm-m", "Ohm meter"},
    {1292, "GOhm-m", "Gigaohm meter"},
    {1293, "MOhm-m", "Megaohm meter"},
    {1294, "kOhm-m", "Kiloohm meter"},
    {1295, "Ohm-cm", "Ohm centimeter"},
    {1296, "mOhm-m", "Milliohm meter"},
    {1297, "µOhm m", "Microohm meter"},
    {1298, "nOhm m", "Nanoohm meter"},
    {1299, "S/m", "Siemens per meter"},
    {1300, "MS/m", "Megasiemens per meter"},
    {1301, "kS/m", "Kilosiemens per meter"},
    {1302, "mS/cm", "Millisiemens per centimeter"},
};

// Code 1303 has this help but no row in any table, so unitCode(1303) does not compile. A block
// that offers 1303 pairs this help with a symbol of its own. Only the English section is given.
inline constexpr char kUnit1303Help[] = "Microsiemens per millimeter";

// 1304 to 1520, 1551 to 1566, then the special codes 1996, 1998, 1999 and
// 1997 (the textual unit definition 1995 is not stored: its text is the user's).
inline constexpr EnumeratorRow kUnitCodesFrom1304[kUnitCodesFrom1304Count] = {
    {1304, "1/H", "Per henry"},
    {1305, "sr",
     "Steradian; 1 sr = 1 m²/m² = 1  |fr|Steradian ; 1 sr = 1 m²/m² = 1  "
     "|it|Steradiante; 1 sr = 1 m²/m² = 1  |es|Steradian; 1 sr = 1 m²/m² = 1"},
    {1306, "W/sr", "Watt per steradian"},
    {1307, "W/(sr-m²)", "Watt per steradian square meter"},
    {1308, "W/(m²)", "Watt per square meter"},
    {1309, "lm",
     "Lumen; 1 lm = 1 cd-sr  |fr|Lumen ; 1 lm = 1 cd-sr  "
     "|it|Lumen; 1 lm = 1 cd-sr  |es|Lumen; 1 lm = 1 cd-sr"},
    {1310, "lm-s", "Lumen second"},
    {1311, "lm-h", "Lumen hour"},
    {1312, "lm/m²", "Lumen per square meter"},
    {1313, "lm/W", "Lumen per watt"},
    {1314, "lx",
     "Lux; 1 lx = 1 lm/m²  |fr|Lux ; 1 lx = 1 lm/m²  "
     "|it|Lux; 1 lx = 1 lm/m²  |es|Lux; 1 lx = 1 lm/m²"},
    {1315, "lx-s", "Lux second"},
    {1316, "cd", "Candela; SI  |fr|Candela ; SI  |it|Candela; SI  |es|Candela; SI"},
    {1317, "cd/m²", "Candela per square meter"},
    {1318, "g/s", "Gram per second"},
    {1319, "g/min", "Gram per minute"},
    {1320, "g/h", "Gram per hour"},
    {1321, "g/d", "Gram per day"},
    {1322, "kg/s", "Kilogram per second"},
    {1323, "kg/min", "Kilogram per minute"},
    {1324, "kg/h", "Kilogram per hour"},
    {1325, "kg/d", "Kilogram per day"},
    {1326, "t/s", "Metric ton per second"},
    {1327, "t/min", "Metric ton per minute"},
    {1328, "t/h", "Metric ton per hour"},
    {1329, "t/d", "Metric ton per day"},
    {1330, "lb/s", "Pound per second"},
    {1331, "lb/min", "Pound per minute"},
    {1332, "lb/h", "Pound per hour"},
    {1333, "lb/d", "Pound per day"},
    {1334, "STon/s", "Short ton per second"},
    {1335, "STon/min", "Short ton per minute"},
    {1336, "STon/h", "Short ton per hour"},
    {1337, "STon/d", "Short ton per day"},
    {1338, "LTon/s", "Long ton per second"},
    {1339, "LTon/min", "Long ton per minute"},
    {1340, "LTon/h", "Long ton per hour"},
    {1341, "LTon/d", "Long ton per day"},
    {1342, "%", "Percent"},
    {1343, "% sol/wt", "Percent solids per weight"},
    {1344, "% sol/vol", "Percent solids per volume"},
    {1345, "% stm qual", "Percent steam quality"},
    {1346, "% plato", "Percent plato"},
    {1347, "m³/s", "Cubic meter per second"},
    {1348, "m³/min", "Cubic meter per minute"},
    {1349, "m³/h",
     "Cubic meter per hour  |de|Kubikmeter pro Stunde  "
     "|fr|Mètres cube par heure  |it|Metri cubi all'ora  "
     "|es|Metros cúbicos por hora"},
    {1350, "m³/d", "Cubic meter per day"},
    {1351, "l/s", "Liter per second"},
    {1352, "l/min", "Liter per minute"},
    {1353, "l/h", "Liter per hour"},
    {1354, "l/d", "Liter per day"},
    {1355, "Ml/d", "Megaliter per day"},
    {1356, "CFS", "Cubic feet per second"},
    {1357, "CFM", "Cubic feet per minute"},
    {1358, "CFH", "Cubic feet per hour"},
    {1359, "ft³/d", "Cubic feet per day"},
    {1360, "SCFM", "Standard cubic feet per minute"},
    {1361, "SCFH", "Standard cubic feet per hour"},
    {1362, "gal/s", "US gallon per second"},
    {1363, "GPM", "US gallon per minute"},
    {1364, "gal/h", "US gallon per hour"},
    {1365, "gal/d", "US gallon per day"},
    {1366, "Mgal/d", "Mega US gallon per day"},
    {1367, "ImpGal/s", "Imperial gallon per second"},
    {1368, "ImpGal/min", "Imperial gallon per minute"},
    {1369, "ImpGal/h", "Imperial gallon per hour"},
    {1370, "ImpGal/d", "Imperial gallon per day"},
    {1371, "bbl/s", "Barrel per second; 1 bbl = 42 US gallons"},
    {1372, "bbl/min", "Barrel per minute"},
    {1373, "bbl/h", "Barrel per hour"},
    {1374, "bbl/d", "Barrel per day"},
    {1375, "W/m²", "Watt per square meter"},
    {1376, "mW/m²", "Milliwatt per square meter"},
    {1377, "µW/m²", "Microwatt per square meter"},
    {1378, "pW/m²", "Picowatt per square meter"},
    {1379, "Pa-s/m³", "Pascal second per cubic meter"},
    {1380, "N-s/m", "Newton second per meter"},
    {1381, "Pa-s/m", "Pascal second per meter"},
    {1382, "B", "Bel"},
    {1383, "dB", "Decibel"},
    {1384, "mol", "Mole; SI"},
    {1385, "kmol", "Kilomole"},
    {1386, "mmol", "Millimole"},
    {1387, "µmol", "Micromole"},
    {1388, "kg/mol", "Kilogram per mole"},
    {1389, "g/mol", "Gram per mole"},
    {1390, "m³/mol", "Cubic meter per mole"},
    {1391, "dm³/mol", "Cubic decimeter per mole"},
    {1392, "cm³/mol", "Cubic centimeter per mole"},
    {1393, "L/mol", "Liter per mole"},
    {1394, "J/mol", "Joule per mole"},
    {1395, "kJ/mol", "Kilojoule per mole"},
    {1396, "J/(mol-K)", "Joule per mole kelvin"},
    {1397, "mol/m³", "Mole per cubic meter"},
    {1398, "mol/dm³", "Mole per cubic decimeter"},
    {1399, "mol/l", "Mole per liter"},
    {1400, "mol/kg", "Mole per kilogram"},
    {1401, "mmol/kg", "Millimole per kilogram"},
    {1402, "Bq",
     "Becquerel; 1 Bq = 1-s-1  |fr|Becquerel ; 1 Bq = 1-s-1  "
     "|it|Becquerel; 1 Bq = 1-s-1  |es|Becquerel; 1 Bq = 1-s-1"},
    {1403, "MBq",
     "Megabecquerel  |fr|Mégabecquerels  |it|Megabecquerel  "
     "|es|Megabecquerel"},
    {1404, "kBq", "Kilobecquerel"},
    {1405, "Bq/kg", "Becquerel per kilogram"},
    {1406, "kBq/kg", "Kilobecquerel per kilogram"},
    {1407, "MBq/kg", "Megabecquerel per kilogram"},
    {1408, "Gy",
     "Gray; 1 Gy = 1 J/kg  |fr|Gray ; 1 Gy = 1 J/kg  "
     "|it|Gray; 1 Gy = 1 J/kg  |es|Gray; 1 Gy = 1 J/kg"},
    {1409, "mGy", "Milligray"},
    {1410, "rad",
     "Rad; 1 rad = 10-² Gy  |fr|Rad ; 1 rad = 10-² Gy  "
     "|it|Rad; 1 rad = 10-² Gy  |es|Rad; 1 rad = 10-² Gy"},
    {1411, "Sv",
     "Sievert; 1 Sv = 1 J/kg  |fr|Sievert ; 1 Sv = 1 J/kg  "
     "|it|Sievert; 1 Sv = 1 J/kg  |es|Sievert; 1 Sv = 1 J/kg"},
    {1412, "mSv", "Millisievert  |fr|Millisieverts  |it|Millisievert  |es|Milisievert"},
    {1413, "rem",
     "Rem; 1 rem = 10-² Sv  |fr|Rem ; 1 rem = 10-² Sv  "
     "|it|Rem; 1 rem = 10-² Sv  |es|Rem; 1 rem = 10-² Sv"},
    {1414, "C/kg", "Coulomb per kilogram"},
    {1415, "mC/kg", "Millicoulomb per kilogram"},
    {1416, "R",
     "Röntgen; 1 R = 2.58 x 10-4 C/kg  "
     "|fr|Röntgen ; 1 R = 2.58 x 10-4 C/kg  "
     "|it|Röntgen; 1 R = 2.58 x 10-4 C/kg  "
     "|es|Roentgen; 1 R = 2.58 x 10-4 C/kg"},
    {1417, "1/J-m³", ""},
    {1418, "e/V-m³", ""},
    {1419, "m³/C", "Cubic meter per coulomb"},
    {1420, "V/K", "Volt per kelvin"},
    {1421, "mV/K", "Millivolt per kelvin"},
    {1422, "pH", "PH-Value  |de|pH-Wert  |fr|Valeur PH  |it|Valore PH  |es|Valor PH"},
    {1423, "ppm",
     "Parts per million  |fr|Parts par million  |it|Parti per un milione  "
     "|es|Partes por millón"},
    {1424, "ppb",
     "Parts per billion  |fr|Parts par milliard  |it|Parti per un miliardo  "
     "|es|Partes por billón"},
    {1425, "ppt",
     "Parts per thousand  |fr|Parts pour mille  |it|Parti per mille  "
     "|es|Partes por mil"},
    {1426, "degBrix", "Degrees Brix"},
    {1427, "degBall", "Degrees Balling"},
    {1428, "proof/vol", "Proof per volume"},
    {1429, "proof/mass", "Proof per mass"},
    {1430, "lb/ImpGal", "Pound per imperial gallon"},
    {1431, "kcal/s", "Kilocalorie per second"},
    {1432, "kcal/min", "Kilocalorie per minute"},
    {1433, "kcal/h", "Kilocalorie per hour"},
    {1434, "kcal/d", "Kilocalorie per day"},
    {1435, "Mcal/s", "Megacalorie per second"},
    {1436, "Mcal/min", "Megacalorie per minute"},
    {1437, "Mcal/d", "Megacalorie per day"},
    {1438, "kJ/s", "Kilojoule per second"},
    {1439, "kJ/min", "Kilojoule per minute"},
    {1440, "kJ/h", "Kilojoule per hour"},
    {1441, "kJ/d", "Kilojoule per day"},
    {1442, "MJ/s", "Megajoule per second"},
    {1443, "MJ/min", "Megajoule per minute"},
    {1444, "MJ/d", "Megajoule per day"},
    {1445, "Btu/s", "British thermal unit per second"},
    {1446, "Btu/min", "British thermal unit per minute"},
    {1447, "Btu/day", "British thermal unit per day"},
    {1448, "µgal/s", "Micro US gallon per second"},
    {1449, "mgal/s", "Milli US gallon per second"},
    {1450, "kgal/s", "Kilo US gallon per second"},
    {1451, "Mgal/s", "Mega US gallon per second"},
    {1452, "µgal/min", "Micro US gallon per minute"},
    {1453, "mgal/min", "Milli US gallon per minute"},
    {1454, "kgal/min", "Kilo US gallon per minute"},
    {1455, "Mgal/min", "Mega US gallon per minute"},
    {1456, "µgal/h", "Micro US gallon per hour"},
    {1457, "mgal/h", "Milli US gallon per hour"},
    {1458, "kgal/h", "Kilo US gallon per hour"},
    {1459, "Mgal/h", "Mega US gallon per hour"},
    {1460, "µgal/d", "Micro US gallon per day"},
    {1461, "mgal/d", "Milli US gallon per day"},
    {1462, "kgal/d", "Kilo US gallon per day"},
    {1463, "µImpGal/s", "Micro imperial gallon per second"},
    {1464, "mImpGal/s",
     "Milli imperial gallon per second  "
     "|fr|Milligallons impériaux par seconde  "
     "|it|Milligalloni imperiali al secondo  "
     "|es|Miligalones imperiales/segundo"},
    {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
     "Kilo imperial gallon per second  "
     "|fr|Kilogallons impériaux par seconde  "
     "|it|Chilogalloni imperiali al secondo  "
     "|es|Kilogalones imperiales/segundo"},
    {1466, "MImpGal/s",
     "Mega imperial gallon per second  "
     "|fr|Mégagallons impériaux par seconde  "
     "|it|Megagalloni imperiali al secondo  "
     "|es|Megagalones imperiales/segundo"},
    {1467, "µImpGal/min",
     "Micro imperial gallon per minute  "
     "|fr|Microgallons impériaux par minute  "
     "|it|Microgalloni imperiali al minuto  "
     "|es|Microgalones imperiales/segundo"},
    {1468, "mImpGal/min",
     "Milli imperial gallon per minute  "
     "|fr|Milligallons impériaux par minute  "
     "|it|Milligalloni imperiali al minuto  "
     "|es|Miligalones imperiales/minuto"},
    {1469, "kImpGal/min",
     "Kilo imperial gallon per minute  "
     "|fr|Kilogallons impériaux par minute  "
     "|it|Chilogalloni imperiali al minuto  "
     "|es|Kilogalones imperiales/minuto"},
    {1470, "MImpGal/min",
     "Mega imperial gallon per minute  "
     "|fr|Mégagallons impériaux par minute  "
     "|it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"},
    {1471, "µImpGal/h", "Micro imperial gallon per hour"},
    {1472, "mImpGal/h", "Milli imperial gallon per hour"},
    {1473, "kImpGal/h",
     "Kilo imperial gallon per hour  |fr|Kilogallons impériaux par heure  "
     "|it|Chilogalloni imperiali all'ora  |es|Kilogalones imperiales/hora"},
    {1474, "MImpGal/h",
     "Mega imperial gallon per hour  |fr|Mégagallons impériaux par minute  "
     "|it|Megagalloni imperiali all'ora  |es|Megagalones imperiales/hora"},
    {1475, "µImpGal/d",
     "Micro imperial gallon per day  |fr|Microgallons impériaux par jour  "
     "|it|Microgalloni imperiali al giorno  |es|Microgalones imperiales/día"},
    {1476, "mImpGal/d", "Milli imperial gallon per day"},
    {1477, "kImpGal/d", "Kilo imperial gallon per day"},
    {1478, "MImpGal/d",
     "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  "
     "|it|Megagalloni imperiali al giorno  |es|Megagalones imperiales/día"},
    {1479, "µbbl/s", "Micro barrel per second"},
    {1480, "mbbl/s", "Milli barrel per second"},
    {1481, "kbbl/s", "Kilo barrel per second"},
    {1482, "Mbbl/s", "Mega barrel per second"},
    {1483, "µbbl/min", "Micro barrel per minute"},
    {1484, "mbbl/min", "Milli barrel per minute"},
    {1485, "kbbl/min", "Kilo barrel per minute"},
    {1486, "Mbbl/min", "Mega barrel per minute"},
    {1487, "µbbl/h", "Micro barrel per hour"},
    {1488, "mbbl/h", "Milli barrel per hour"},
    {1489, "kbbl/h", "Kilo barrel per hour"},
    {1490, "Mbbl/h", "Mega barrel per hour"},
    {1491, "µbbl/d", "Micro barrel per day"},
    {1492, "mbbl/d", "Milli barrel per day"},
    {1493, "kbbl/d", "Kilo barrel per day"},
    {1494, "Mbbl/d", "Mega barrel per day"},
    {1495, "µm³/s", "Cubic micrometer per second"},
    {1496, "mm³/s", "Cubic millimeter per second"},
    {1497, "km³/s", "Cubic kilometer per second"},
    {1498, "Mm³/s", "Cubic megameter per second"},
    {1499, "µm³/min ", "Cubic micrometer per minute"},
    {1500, "mm³/min", "Cubic millimeter per minute"},
    {1501, "km³/min", "Cubic kilometer per minute"},
    {1502, "Mm³/min", "Cubic megameter per minute"},
    {1503, "µm³/h", "Cubic micrometer per hour"},
    {1504, "mm³/h", "Cubic millimeter per hour"},
    {1505, "km³/h", "Cubic kilometer per hour"},
    {1506, "Mm³/h", "Cubic megameter per hour"},
    {1507, "µm³/d", "Cubic micrometer per day"},
    {1508, "mm³/d", "Cubic millimeter per day"},
    {1509, "km³/d", "Cubic kilometer per day"},
    {1510, "Mm³/d", "Cubic megameter per day"},
    {1511, "cm³/s", "Cubic centimeter per second"},
    {1512, "cm³/min", "Cubic centimeter per minute"},
    {1513, "cm³/h", "Cubic centimeter per hour"},
    {1514, "cm³/d", "Cubic centimeter per day"},
    {1515, "kcal/kg", "Kilocalorie per kilogram"},
    {1516, "Btu/lb", "British thermal unit per pound"},
    {1517, "kl", "Kiloliter"},
    {1518, "kl/min", "Kiloliter per minute"},
    {1519, "kl/h", "Kiloliter per hour"},
    {1520, "kl/d", "Kiloliter per day"},
    {1551, "S/cm", "Siemens per centimeter"},
    {1552, "µS/cm", "Microsiemens per centimeter"},
    {1553, "mS/m", "Millisiemens per meter"},
    {1554, "µS/m", "Microsiemens per meter"},
    {1555, "MOHM*cm",
     "Mega Ohm times centimeter  |de|Mega Ohm mal Zentimeter  "
     "|fr|Mégaohms par centimètre  |it|Megaohm per centimetri"},
    {1556, "kOHM*cm",
     "Kilo Ohm times centimeter  |de|Kilo Ohm mal Zentimeter  "
     "|fr|Kiloohm par centimètre  |it|Chiloohm per centimetri"},
    {1557, "Gew%",
     "Percent of weight  |de|Gewichtsprozent  |fr|Pourcentage de poids  "
     "|it|Peso"},
    {1558, "mg/l",
     "Milligram per liter  |de|Milligramm pro Liter  "
     "|fr|Milligrammes par litre  |it|Milligrammi per litro"},
    {1559, "µg/l",
     "Microgram per Liter  |de|Mikrogramm pro Liter  "
     "|fr|Microgrammes par litre  |it|Microgrammi per litro"},
    {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione",
     "Percent saturation  |de|Prozent Sättigung  "
     "|fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
    {1561, "vpm", ""},
    {1562, "%vol",
     "Volume percent  |de|Volumenprozent  |fr|Pourcentage de volume  "
     "|it|Volume"},
    {1563, "ml/min",
     "Milliliter per minute  |de|Milliliter pro Minute  "
     "|fr|Millimètres par minute  |it|Millilitri al minuto"},
    {1564, "mg/dm3",
     "Milligram per cubic decimeter  |de|Milligramm pro Kubikdezimeter  "
     "|fr|Milligrammes par décimètre cube  "
     "|it|Milligrammi per decimetro cubo"},
    {1565, "mg/l",
     "Milligram per Liter  |de|Milligramm pro Liter  "
     "|fr|Milligramme par litre  |it|Milligrammi per litro"},
    {1566, "mg/m³",
     "Milligram per cubic meter  |de|Milligramm pro Kubikmeter  "
     "|fr|Milligramme par mètre cube  |it|Milligrammi per metro cubo"},
    {1996, reserved_codes::kNotUsed, ""},
    {1998, reserved_codes::kUnknown, ""},
    {1999, reserved_codes::kSpecial, ""},
    {1997, " ", ""},
};

// The device's own volume-flow codes, in the order the device lists them.
inline constexpr EnumeratorRow kDeviceUnitCodes[kDeviceUnitCodesCount] = {
    {32768, "dm³/s",
     "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  "
     "|fr|Décimètres cube par seconde  |sp|Decímetros cúbicos por segundo  "
     "|it|Decimetro cubo al secondo"},
    {32769, "dm³/min",
     "cubic decimeter per minute  |de|Kubikdezimeter pro Minute  "
     "|fr|Décimètres cube par minute  |sp|Decímetros cúbicos por minuto  "
     "|it|Decimetro cubo al minuto"},
    {32770, "dm³/h",
     "cubic decimeter per hour  |de|Kubikdezimeter pro Stunde  "
     "|fr|Décimètres cube par heure  |sp|Decímetros cúbicos por hora  "
     "|it|Decimetro cubo all'ora"},
    {32771, "dm³/d",
     "cubic decimeter per day  |de|Kubikdezimeter pro Tag  "
     "|fr|Décimètres cube par jour  |sp|Decímetros cúbicos por día  "
     "|it|Decimetro cubo al giorno"},
    {32780, "ml/s",
     "Milliliters per second  |de|Milliliter pro Sekunde  "
     "|fr|Millilitre par seconde  |sp|Milílitros por segundo  "
     "|it|Millilitri al secondo"},
    {32781, "ml/min",
     "Milliliters per minute  |de|Milliliter pro Minute  "
     "|fr|Millilitre par minute  |sp|Milílitros por minuto  "
     "|it|Millilitri al minuto"},
    {32782, "ml/h",
     "Milliliters per hour  |de|Milliliter pro Stunde  "
     "|fr|Millilitre par heure  |sp|Milílitros por hora  "
     "|it|Millilitri all'ora"},
    {32776, "hl/s",
     "Hectoliters per second  |de|Hektoliter pro Sekunde  "
     "|fr|Hectolitre par seconde  |sp|Hectolitros por segundo  "
     "|it|Ettolitri al secondo"},
    {32777, "hl/min",
     "Hectoliters per minute  |de|Hektoliter pro Minute  "
     "|fr|Hectolitre par minute  |sp|Hectolitros por minuto  "
     "|it|Ettolitri al minuto"},
    {32778, "hl/h",
     "Hectoliters per hour  |de|Hektoliter pro Stunde  "
     "|fr|Hectolitre par heure  |sp|Hectolitros por hora  "
     "|it|Ettolitri all'ora"},
    {32779, "hl/d",
     "Hectoliters per day  |de|Hektoliter pro Tag  |fr|Hectolitre par jour  "
     "|sp|Hectolitros por día  |it|Ettolitri al giorno"},
    {32772, "Ml/s",
     "megaliters per second  |de|Megaliter pro Sekunde  "
     "|fr|Mégalitre par seconde  |sp|Megalitros por segundo  "
     "|it|Megalitri al secondo"},
    {32773, "Ml/min",
     "megaliter per minute  |de|Megaliter pro Minute  "
     "|fr|Mégalitre par minute  |sp|Megalitros por minuto  "
     "|it|Megalitri al minuto"},
    {32774, "Ml/h",
     "megaliter per hour  |de|Megaliter pro Stunde  "
     "|fr|Mégalitre par heure  |sp|Megalitros por hora  "
     "|it|Megalitri all'ora"},
    {32775, "Ml/d",
     "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  "
     "|sp|Megalitros por día  |it|Megalitri al giorno"},
    {32783, "cc/s",
     "cubic centimeter per second  |de|Kubikcentimeter pro Sekunde  "
     "|fr|centimètre cube par seconde  |sp|centímetro cúbico por segundo  "
     "|it|centimetro cubo al secondo"},
    {32784, "cc/min",
     "cubic centimeter per minute  |de|Kubikcentimeter pro Minute  "
     "|fr|centimètre cube par minute  |sp|centímetro cúbico por minuto  "
     "|it|centimetro cubo al minuto"},
    {32785, "cc/h",
     "cubic centimeter per hour  |de|Kubikcentimeter pro Stunde  "
     "|fr|centimètre cube par heure  |sp|centímetro cúbico por hora  "
     "|it|centimetro cubo all'ora"},
    {32786, "cc/d",
     "cubic centimeter per day  |de|Kubikcentimeter pro Tag  "
     "|fr|centimètre cube par jour  |sp|centímetro cúbico por día  "
     "|it|centimetro cubo al giorno"},
    {32787, "af/s", "Acre foot/sec"},
    {32788, "af/min", "Acre foot/min"},
    {32789, "af/h", "Acre foot/h"},
    {32790, "af/d", "Acre foot/d"},
    {32791, "ozf/s", "fluid ounce/sec"},
    {32792, "ozf/min", "fluid ounce/min"},
    {32793, "ozf/h", "fluid ounce/h"},
    {32794, "ozf/d", "fluid ounce/d"},
    {32795, "US bbl/s BEER", "US barrel/sec (beer)"},
    {32796, "US bbl/min BEER", "US barrel/min (beer)"},
    {32797, "US bbl/h BEER", "US barrel/h (beer)"},
    {32798, "US bbl/d BEER", "US barrel/d (beer)"},
    {32799, "US bbl/s PETR.", "US barrel/sec (petrochemicals)"},
    {32800, "US bbl/min PETR.", "US barrel/min (petrochemicals)"},
    {32801, "US bbl/h PETR.", "US barrel/h (petrochemicals)"},
    {32802, "US bbl/d PETR.", "US barrel/d (petrochemicals)"},
    {32803, "US bbl/s TANK", "US barrel/sec (filling tanks)"},
    {32804, "US bbl/min TANK", "US barrel/min (filling tanks)"},
    {32805, "US bbl/h TANK", "US barrel/h (filling tanks)"},
    {32806, "US bbl/d TANK", "US barrel/d (filling tanks)"},
    {32807, "Imp bbl/s BEER", "Imp barrel/sec (beer)"},
    {32808, "Imp bbl/min BEER", "Imp barrel/min (beer)"},
    {32809, "Imp bbl/h BEER", "Imp barrel/h (beer)"},
    {32810, "Imp bbl/d BEER", "Imp barrel/d (beer)"},
    {32811, "Imp bbl/s PETR.", "Imp barrel/sec (petrochemicals)"},
    {32812, "Imp bbl/min PETR.", "Imp barrel/min (petrochemicals)"},
    {32813, "Imp bbl/h PETR.", "Imp barrel/h (petrochemicals)"},
    {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
};

// The row of `code`, from the profile's table or the device's codes; a code
// that neither holds does not compile.
consteval EnumeratorRow unitCode(ddlong code) {
    // Searches the three tables in turn, linearly. Their code ranges (1000 to 1302, 1304 to 1999,
    // 32768 to 32814) do not overlap, so at most one row matches and the search order cannot
    // change the answer. As a consteval function, the search runs only at compile time, at most
    // 587 comparisons, and adds nothing at run time.
    for (std::span<const EnumeratorRow> table : {std::span<const EnumeratorRow>(kUnitCodesTo1302),
                                                 std::span<const EnumeratorRow>(kUnitCodesFrom1304),
                                                 std::span<const EnumeratorRow>(kDeviceUnitCodes)})
        for (const EnumeratorRow& row : table)
            if (row.value == code) return row;
    // Reached only for a code in no table, such as 1303 or 1995. A throw cannot be evaluated in a
    // constant expression, so the compiler rejects the consteval call and nothing is ever thrown
    // at run time.
    throw "no such unit code";
}

// The row of `code` under a symbol of the list's own: the unit's name is the
// table's.
consteval EnumeratorRow unitCode(ddlong code, const char* symbol) {
    // A local copy, so the change below leaves the table's row untouched. An unknown code already
    // fails to compile inside this call.
    EnumeratorRow row = unitCode(code);
    // Only the description changes; value and help stay the table's. For example, unitCode(1038,
    // "l") gives value 1038, description "l" and the table's help "Liters; 1 L = 10-³ m³" with its
    // language sections, replacing the table's own description with its French, Italian and
    // Spanish sections. Only the pointer is stored, so the symbol must outlive every use of the
    // row.
    row.description = symbol;
    // Returned by value, so each caller gets its own row. The table rows stay shared, and any
    // other caller's copy of them is unaffected.
    return row;
}

}  // namespace unit_codes
