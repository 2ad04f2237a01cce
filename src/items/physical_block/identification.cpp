// The identification items that the module adds to the device description.
// A variable whose name holds "phys_" takes a value the device reports; its
// partner holds the value or values this description was made for. The
// three filler variables take the fields of the block record around the
// profile revision. None of them has a label text or a help.
#include "calc/item_ids.h"
#include "items/families.h"

namespace {

using namespace item;

// The device name this description was made for.
constexpr EnumeratorRow kDeviceNames[] = {
    {0, "TARSIVAL 61 PBUS"},
};

// The software revisions this description serves; each text fills the
// 16 characters of the device's revision, trailing blanks included.
constexpr EnumeratorRow kSoftwareRevisions[] = {
    {0, "20001 PBUS      "},
    {1, "20100 PBUS      "},
    {2, "20200 PBUS      "},
    {3, "20202 PBUS      "},
};

// Profile revision 3.0: major revision in the high byte, minor in the low byte.
constexpr EnumeratorRow kProfileRevisions[] = {
    {0x300, "3.0"},
};

// The ident number and the device type it stands for.
constexpr EnumeratorRow kIdentNumbers[] = {
    {0x152F, "Tarsival Flow / 61 / PA / V2.00.01...V2.02.00"},
};

constexpr VariableRow kVariables[] = {
    {
        .id = MGX_phys_device_man_id,
        .classes = {classFlag14},
        .type = varTypeInteger,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = MGX_device_man_id,
        .classes = {classLocal},
        .type = varTypeInteger,
        .size = 2,
        .defaultValue = intValue(17),
    },
    {
        .id = MGX_phys_device_id,
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .handling = Handling::Read,
    },
    {
        .id = MGX_DD_device_id,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 0,
        .enumerators = kDeviceNames,
    },
    {
        .id = MGX_phys_software_rev,
        .classes = {classFlag14},
        .type = varTypeString,
        .size = 16,
        .handling = Handling::Read,
    },
    {
        .id = MGX_software_rev,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 1,
        .maxIndex = 3,
        .enumerators = kSoftwareRevisions,
    },
    {
        .id = MGX_dummy_8bit,
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 1,
    },
    {
        .id = MGX_dummy_16bit,
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 2,
    },
    {
        .id = MGX_dummy_32bit,
        .classes = {classFlag14},
        .type = varTypeUnsigned,
        .size = 4,
    },
    {
        .id = MGX_phys_profile_rev,
        .classes = {classFlag14},
        .type = varTypeInteger,
        .size = 2,
        .handling = Handling::Read,
    },
    {
        .id = MGX_profile_rev,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0x300,
        .enumerators = kProfileRevisions,
    },
    {
        .id = MGX_ident_number,
        .classes = {classLocal},
        .type = varTypeEnumerated,
        .size = 2,
        .maxIndex = 0x152F,
        .enumerators = kIdentNumbers,
    },
};

}  // namespace

Family identificationFamily() { return {.name = "identification", .variables = kVariables}; }
