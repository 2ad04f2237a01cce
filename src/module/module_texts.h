// The module's text constants and the path of its file, module-wide strings
// that exist from the module's load to its unload (module_app.cpp defines
// them, in their order of construction).
#pragma once

#include "ddmodel/strpp.h"

namespace moduletext {
extern const CStrPP vendorName;
extern const CStrPP deviceDescription;  // also the name of the module's registry key
extern const CStrPP deviceType;
extern const CStrPP helpFileName;
extern const CStrPP versionLabel;
extern const CStrPP moduleVersion;
extern const CStrPP versionString2;
extern const CStrPP technicalDescription;
extern const CStrPP generationDate;
}  // namespace moduletext

// The module file's full path with the long name of every path component,
// and the same without its extension; recorded once at load.
extern CStrPP moduleBasePath;
extern CStrPP modulePath;
