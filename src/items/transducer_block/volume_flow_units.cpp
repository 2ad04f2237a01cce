// The device's volume-flow units: 21 volume units, each per second, per
// minute, per hour and per day. Codes below 2000 are the profile's unit
// codes, codes from 0x8000 up the device's own.
//
// A row comes from the unit code table, under a symbol of this list's own
// where the table's differs; the profile code 1355 alone has a name of its
// own here.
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
    unitCode(1356, "ft³/s"),
    unitCode(1357, "ft³/min"),
    unitCode(1358, "ft³/h"),
    unitCode(1359),
    unitCode(32791), unitCode(32792), unitCode(32793), unitCode(32794),
    unitCode(1362, "US gal/s"),
    unitCode(1363, "US gal/min"),
    unitCode(1364, "US gal/h"),
    unitCode(1365, "US gal/d"),
    unitCode(1451, "US Mgal/s"),
    unitCode(1455, "US Mgal/min"),
    unitCode(1459, "US Mgal/h"),
    unitCode(1366, "US Mgal/d"),
    unitCode(1371, "US bbl/s NORM."),
    unitCode(1372, "US bbl/min NORM."),
    unitCode(1373, "US bbl/h NORM."),
    unitCode(1374, "US bbl/d NORM."),
    unitCode(32795), unitCode(32796), unitCode(32797), unitCode(32798),
    unitCode(32799), unitCode(32800), unitCode(32801), unitCode(32802),
    unitCode(32803), unitCode(32804), unitCode(32805), unitCode(32806),
    unitCode(1367, "Imp gal/s"),
    unitCode(1368, "Imp gal/min"),
    unitCode(1369, "Imp gal/h"),
    unitCode(1370, "Imp gal/d"),
    unitCode(1466, "Imp Mgal/s"),
    unitCode(1470, "Imp Mgal/min"),
    unitCode(1474, "Imp Mgal/h"),
    unitCode(1478, "Imp Mgal/d"),
    unitCode(32807), unitCode(32808), unitCode(32809), unitCode(32810),
    unitCode(32811), unitCode(32812), unitCode(32813), unitCode(32814),
};
