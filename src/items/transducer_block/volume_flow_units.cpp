// The device's volume-flow units: 21 volume units, each per second, per
// minute, per hour and per day. Codes below 2000 are the profile's unit
// codes, codes from 0x8000 up the device's own.
//
// A row that the unit code table holds as it stands comes from there; the
// rows written here differ from the table's in their symbol (and 1355 in its
// name too). Helps hold all their language sections where the device
// description's full text is known, the English section alone otherwise.
#include "items/common/unit_codes.h"
#include "items/transducer_block/rows.h"

using unit_codes::unitCode;

const EnumeratorRow kVolumeFlowUnitCodes[84] = {
    unitCode(1511), unitCode(1512), unitCode(1513), unitCode(1514),
    unitCode(32768), unitCode(32769), unitCode(32770), unitCode(32771),
    unitCode(1347), unitCode(1348), unitCode(1349), unitCode(1350),
    unitCode(32772), unitCode(32773), unitCode(32774), unitCode(32775),
    unitCode(1351), unitCode(1352), unitCode(1353), unitCode(1354),
    unitCode(32776), unitCode(32777), unitCode(32778), unitCode(32779),
    unitCode(32780), unitCode(32781), unitCode(32782),
    // The profile code 1355 stands for milliliters per day in this list.
    {1355, "ml/d", "Milliliters per day"},
    unitCode(32783), unitCode(32784), unitCode(32785), unitCode(32786),
    unitCode(32787), unitCode(32788), unitCode(32789), unitCode(32790),
    {1356, "ft³/s", "Cubic feet per second"},
    {1357, "ft³/min", "Cubic feet per minute"},
    {1358, "ft³/h", "Cubic feet per hour"},
    unitCode(1359),
    unitCode(32791), unitCode(32792), unitCode(32793), unitCode(32794),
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
    unitCode(32795), unitCode(32796), unitCode(32797), unitCode(32798),
    unitCode(32799), unitCode(32800), unitCode(32801), unitCode(32802),
    unitCode(32803), unitCode(32804), unitCode(32805), unitCode(32806),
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
    unitCode(32807), unitCode(32808), unitCode(32809), unitCode(32810),
    unitCode(32811), unitCode(32812), unitCode(32813), unitCode(32814),
};
