// The module's static objects. They are all defined here, in one translation
// unit, because their order of construction matters: the text constants, the
// two path strings, the module object, and last its start-up, which runs
// InitInstance when the library loads, before any exported function can be
// called. At unload they are destroyed in the reverse order.
#include "module/module_app.h"

#include "module/module_path.h"
#include "module/module_texts.h"

namespace moduletext {
const CStrPP vendorName("Varnholt");
const CStrPP deviceDescription("Tarsival Flow / 61 / PA / V2.00.01...V2.02.02");
const CStrPP deviceType("Flow (Ultrasonic)");
const CStrPP helpFileName("MGXVQPB152F0101.html");
const CStrPP versionLabel("Version:");
const CStrPP moduleVersion("1.5.153.348");
const CStrPP versionString2("1.0.1");
const CStrPP technicalDescription("1:17;5423,1,1");
const CStrPP generationDate("Wed Oct 21 17:30:30 2015");
}  // namespace moduletext

CStrPP moduleBasePath;
CStrPP modulePath;

CAttributeCalcModule::CAttributeCalcModule() : win::CWinApp(nullptr) {}

CAttributeCalcModule::~CAttributeCalcModule() = default;

bool CAttributeCalcModule::InitInstance() {
    recordModulePath(win::systemFileSystem(), instanceHandle(), modulePath, moduleBasePath);
    return true;
}

namespace {
CAttributeCalcModule theModule;
const win::AppStartup moduleStartup;
}  // namespace
