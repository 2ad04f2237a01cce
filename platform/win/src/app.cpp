// The application object of a module and its start-up.
#include "win/app.h"

// The resource data that the build embeds in the module (module_resources.S).
// The module's resources travel with its application object: referring to
// them here keeps them linked into every module that has one.
extern "C" const unsigned char dtm_module_resources[];

namespace win {
namespace {

[[gnu::used]] const void* const linkedResources = dtm_module_resources;

// The module state: constant-initialised, so it exists before any static
// object of the module is constructed.
struct ModuleState {
    CWinApp* app = nullptr;
};
constinit ModuleState moduleState;

}  // namespace

CWinApp::CWinApp(const char* appName) : appName_(appName) {
    moduleState.app = this;
}

CWinApp::~CWinApp() {
    if (moduleState.app == this) moduleState.app = nullptr;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* currentApp() { return moduleState.app; }

AppStartup::AppStartup() {
    CWinApp* app = moduleState.app;
    if (app == nullptr) return;
    app->instanceHandle_ = currentModuleHandle();
    started_ = app->InitInstance();
}

AppStartup::~AppStartup() {
    if (started_ && moduleState.app != nullptr) moduleState.app->ExitInstance();
}

}  // namespace win
