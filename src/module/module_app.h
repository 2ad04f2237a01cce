// The module object: the application object of the module, whose start-up
// records the path of the module file.
#pragma once

#include "win/app.h"

class CAttributeCalcModule : public win::CWinApp {
public:
    CAttributeCalcModule();
    ~CAttributeCalcModule() override;

    // Records modulePath and moduleBasePath; always true.
    bool InitInstance() override;
};
