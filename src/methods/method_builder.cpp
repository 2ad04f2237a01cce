#include "methods/method_builder.h"

void resetMethodClass(CDDMethodClass* flags) {
    for (auto flag : {methodClassFlag2, methodClassFlag15, methodClassFlag14, methodClassDynamic,
                      methodClassDiagnostic, methodClassFlag11, methodClassFlag16, methodClassFlag13,
                      methodClassFlag18, methodClassLocal})
        flags->putClassInfo(flag, false);
}
