// The application object of a module and its start-up.
//
// A module defines exactly one object of a class derived from CWinApp as a
// static object. Its start-up is a second static object, an AppStartup,
// defined after the application object and after every other static object
// that InitInstance uses, in the same translation unit: the language then
// constructs all of them first, in their order of definition, and the
// start-up runs InitInstance while the library loads, before any exported
// function can be called. At unload the start-up is destroyed first and runs
// ExitInstance; the static objects before it are destroyed after it.
#pragma once

#include "win/module_file.h"

namespace win {

class CWinApp {
public:
    // `appName` may be null: the application has no name.
    explicit CWinApp(const char* appName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Called once at load; false marks the load as failed.
    virtual bool InitInstance();
    // Called once at unload when InitInstance succeeded; answers an exit code.
    virtual int ExitInstance();

    // The module's handle, stored by the start-up before InitInstance runs.
    ModuleHandle instanceHandle() const { return instanceHandle_; }
    const char* appName() const { return appName_; }

private:
    friend class AppStartup;
    const char* appName_;
    ModuleHandle instanceHandle_ = nullptr;
};

// The application object of this module, or null outside its life.
CWinApp* currentApp();

// Runs the start-up of the application object (see above).
class AppStartup {
public:
    AppStartup();
    AppStartup(const AppStartup&) = delete;
    AppStartup& operator=(const AppStartup&) = delete;
    ~AppStartup();

    // Whether InitInstance ran and answered true.
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace win
