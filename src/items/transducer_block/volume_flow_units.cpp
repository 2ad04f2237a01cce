// The device's volume-flow units: 21 volume units, each per second, per
// minute, per hour and per day. Codes below 2000 are the profile's unit
// codes, codes from 0x8000 up the device's own.
//
// Helps hold all their language sections where the device description's full
// text is known, the English section alone otherwise.
#include "items/transducer_block/rows.h"

const EnumeratorRow kVolumeFlowUnitCodes[84] = {
    {1511, "cm³/s", "Cubic centimeter per second"},
    {1512, "cm³/min", "Cubic centimeter per minute"},
    {1513, "cm³/h", "Cubic centimeter per hour"},
    {1514, "cm³/d", "Cubic centimeter per day"},
    {32768, "dm³/s",
     "cubic decimeter per second  |de|Kubikdezimeter pro Sekunde  |fr|Décimètres cube par seconde  "
     "|sp|Decímetros cúbicos por segundo  |it|Decimetro cubo al secondo"},
    {32769, "dm³/min",
     "cubic decimeter per minute  |de|Kubikdezimeter pro Minute  |fr|Décimètres cube par minute  "
     "|sp|Decímetros cúbicos por minuto  |it|Decimetro cubo al minuto"},
    {32770, "dm³/h",
     "cubic decimeter per hour  |de|Kubikdezimeter pro Stunde  |fr|Décimètres cube par heure  "
     "|sp|Decímetros cúbicos por hora  |it|Decimetro cubo all'ora"},
    {32771, "dm³/d",
     "cubic decimeter per day  |de|Kubikdezimeter pro Tag  |fr|Décimètres cube par jour  "
     "|sp|Decímetros cúbicos por día  |it|Decimetro cubo al giorno"},
    {1347, "m³/s", "Cubic meter per second"},
    {1348, "m³/min", "Cubic meter per minute"},
    {1349, "m³/h",
     "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètres cube par heure  |it|Metri cubi all'ora  "
     "|es|Metros cúbicos por hora"},
    {1350, "m³/d", "Cubic meter per day"},
    {32772, "Ml/s",
     "megaliters per second  |de|Megaliter pro Sekunde  |fr|Mégalitre par seconde  "
     "|sp|Megalitros por segundo  |it|Megalitri al secondo"},
    {32773, "Ml/min",
     "megaliter per minute  |de|Megaliter pro Minute  |fr|Mégalitre par minute  "
     "|sp|Megalitros por minuto  |it|Megalitri al minuto"},
    {32774, "Ml/h",
     "megaliter per hour  |de|Megaliter pro Stunde  |fr|Mégalitre par heure  |sp|Megalitros por hora  "
     "|it|Megalitri all'ora"},
    {32775, "Ml/d",
     "megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |sp|Megalitros por día  "
     "|it|Megalitri al giorno"},
    {1351, "l/s", "Liter per second"},
    {1352, "l/min", "Liter per minute"},
    {1353, "l/h", "Liter per hour"},
    {1354, "l/d", "Liter per day"},
    {32776, "hl/s",
     "Hectoliters per second  |de|Hektoliter pro Sekunde  |fr|Hectolitre par seconde  "
     "|sp|Hectolitros por segundo  |it|Ettolitri al secondo"},
    {32777, "hl/min",
     "Hectoliters per minute  |de|Hektoliter pro Minute  |fr|Hectolitre par minute  "
     "|sp|Hectolitros por minuto  |it|Ettolitri al minuto"},
    {32778, "hl/h",
     "Hectoliters per hour  |de|Hektoliter pro Stunde  |fr|Hectolitre par heure  "
     "|sp|Hectolitros por hora  |it|Ettolitri all'ora"},
    {32779, "hl/d",
     "Hectoliters per day  |de|Hektoliter pro Tag  |fr|Hectolitre par jour  |sp|Hectolitros por día  "
     "|it|Ettolitri al giorno"},
    {32780, "ml/s",
     "Milliliters per second  |de|Milliliter pro Sekunde  |fr|Millilitre par seconde  "
     "|sp|Milílitros por segundo  |it|Millilitri al secondo"},
    {32781, "ml/min",
     "Milliliters per minute  |de|Milliliter pro Minute  |fr|Millilitre par minute  "
     "|sp|Milílitros por minuto  |it|Millilitri al minuto"},
    {32782, "ml/h",
     "Milliliters per hour  |de|Milliliter pro Stunde  |fr|Millilitre par heure  |sp|Milílitros por hora  "
     "|it|Millilitri all'ora"},
    // The profile code 1355 stands for milliliters per day in this list.
    {1355, "ml/d", "Milliliters per day"},
    {32783, "cc/s",
     "cubic centimeter per second  |de|Kubikcentimeter pro Sekunde  |fr|centimètre cube par seconde  "
     "|sp|centímetro cúbico por segundo  |it|centimetro cubo al secondo"},
    {32784, "cc/min",
     "cubic centimeter per minute  |de|Kubikcentimeter pro Minute  |fr|centimètre cube par minute  "
     "|sp|centímetro cúbico por minuto  |it|centimetro cubo al minuto"},
    {32785, "cc/h",
     "cubic centimeter per hour  |de|Kubikcentimeter pro Stunde  |fr|centimètre cube par heure  "
     "|sp|centímetro cúbico por hora  |it|centimetro cubo all'ora"},
    {32786, "cc/d",
     "cubic centimeter per day  |de|Kubikcentimeter pro Tag  |fr|centimètre cube par jour  "
     "|sp|centímetro cúbico por día  |it|centimetro cubo al giorno"},
    {32787, "af/s", "Acre foot/sec"},
    {32788, "af/min", "Acre foot/min"},
    {32789, "af/h", "Acre foot/h"},
    {32790, "af/d", "Acre foot/d"},
    {1356, "ft³/s", "Cubic feet per second"},
    {1357, "ft³/min", "Cubic feet per minute"},
    {1358, "ft³/h", "Cubic feet per hour"},
    {1359, "ft³/d", "Cubic feet per day"},
    {32791, "ozf/s", "fluid ounce/sec"},
    {32792, "ozf/min", "fluid ounce/min"},
    {32793, "ozf/h", "fluid ounce/h"},
    {32794, "ozf/d", "fluid ounce/d"},
    {1362, "US gal/s", "US gallon per second"},
    {1363, "US gal/min", "US gallon per minute"},
    {1364, "US gal/h", "US gallon per hour"},
    {1365, "US gal/d", "US gallon per day"},
    {1451, "US Mgal/s", "Mega US gallon per second"},
    {1455, "US Mgal/min", "Mega US gallon per minute"},
    {1459, "US Mgal/h", "Mega US gallon per hour"},
    {1366, "US Mgal/d", "Mega US gallon per day"},
    {1371, "US bbl/s NORM.", "Barrel per second; 1 bbl = 42 US gallons"},
    {1372, "US bbl/min NORM.", "Barrel per minute"},
    {1373, "US bbl/h NORM.", "Barrel per hour"},
    {1374, "US bbl/d NORM.", "Barrel per day"},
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
    {1367, "Imp gal/s", "Imperial gallon per second"},
    {1368, "Imp gal/min", "Imperial gallon per minute"},
    {1369, "Imp gal/h", "Imperial gallon per hour"},
    {1370, "Imp gal/d", "Imperial gallon per day"},
    {1466, "Imp Mgal/s",
     "Mega imperial gallon per second  |fr|Mégagallons impériaux par seconde  "
     "|it|Megagalloni imperiali al secondo  |es|Megagalones imperiales/segundo"},
    {1470, "Imp Mgal/min",
     "Mega imperial gallon per minute  |fr|Mégagallons impériaux par minute  "
     "|it|Megagalloni imperiali al minuto  |es|Megagalones imperiales/minuto"},
    {1474, "Imp Mgal/h",
     "Mega imperial gallon per hour  |fr|Mégagallons impériaux par minute  "
     "|it|Megagalloni imperiali all'ora  |es|Megagalones imperiales/hora"},
    {1478, "Imp Mgal/d",
     "Mega imperial gallon per day  |fr|Mégagallons impériaux par jour  "
     "|it|Megagalloni imperiali al giorno  |es|Megagalones imperiales/día"},
    {32807, "Imp bbl/s BEER", "Imp barrel/sec (beer)"},
    {32808, "Imp bbl/min BEER", "Imp barrel/min (beer)"},
    {32809, "Imp bbl/h BEER", "Imp barrel/h (beer)"},
    {32810, "Imp bbl/d BEER", "Imp barrel/d (beer)"},
    {32811, "Imp bbl/s PETR.", "Imp barrel/sec (petrochemicals)"},
    {32812, "Imp bbl/min PETR.", "Imp barrel/min (petrochemicals)"},
    {32813, "Imp bbl/h PETR.", "Imp barrel/h (petrochemicals)"},
    {32814, "Imp bbl/d PETR.", "Imp barrel/d (petrochemicals)"},
};
