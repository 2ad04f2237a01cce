// The access lock: entering an access code sets the access status; defining
// a private code makes it the access code as well. Each method exists for
// the variable whose edit action it is and, with the suffix _PEA, for a
// local entry variable.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "methods/bodies.h"
#include "methods/service_code.h"
#include "win/debug_output.h"

namespace {

using namespace item;

// Whether `entered` is the service code. A service code that cannot be read
// matches nothing, and the reason is reported through the host's error log
// (through the debug output when there is no log to tell).
bool isServiceCode(MethodRun& run, ddlong entered) {
    const ServiceCode service = serviceCode();
    if (service.code.has_value()) return entered == *service.code;
    const std::string reason = "the service code cannot be read, service access by code is refused: " + service.problem;
    CStrPP message(":   0,  0 : ");
    message += reason.c_str();
    if (ErrorLog* log = run.call().calc.errorLog())
        log->reportError(message);
    else
        win::debugOutput(reason);
    return false;
}

// Compares the access code just set with the private code, then with the
// service code, sets the status and saves.
void setAccessStatus(MethodRun& run) {
    const ddlong privateCode = run.getLong(trans1_lock_private_code);
    if (run.getLong(trans1_lock_access_code) == privateCode)
        run.putLong(trans1_lock_access_status, access_level::kCustomer);
    else if (isServiceCode(run, run.getLong(trans1_lock_access_code)))
        run.putLong(trans1_lock_access_status, access_level::kService);
    else
        run.putLong(trans1_lock_access_status, access_level::kLocked);
    run.saveValues();
}

// Where a new private code comes from: the edited variable itself, or the
// local entry variable.
enum class Entry { ActionVariable, LocalVariable };

ddlong enteredPrivateCode(MethodRun& run, Entry entry) {
    return entry == Entry::ActionVariable ? run.getActionLong() : run.getLong(local_lock_private_code);
}

void definePrivateCode(MethodRun& run, Entry entry) {
    if (entry == Entry::ActionVariable)
        run.putActionLong(enteredPrivateCode(run, entry));
    else
        run.putLong(trans1_lock_private_code, enteredPrivateCode(run, entry));
    run.putLong(trans1_lock_access_code, enteredPrivateCode(run, entry));
    run.writeCommand(write_trans1_lock_private_code);
    run.putLong(local_lock_private_code, 0);
    run.saveValues();
}

}  // namespace

void run_enter_access_code(MethodRun& run) {
    run.readCommand(read_trans1_lock_private_code);
    const ddlong entered = run.getActionLong();
    run.putLong(trans1_lock_access_code, entered);
    run.putActionLong(0);
    setAccessStatus(run);
}

void run_enter_access_code_PEA(MethodRun& run) {
    run.readCommand(read_trans1_lock_private_code);
    run.putLong(trans1_lock_access_code, run.getLong(local_access_code));
    run.writeCommand(write_trans1_lock_access_code);
    run.putLong(local_access_code, 0);
    setAccessStatus(run);
}

// The edited variable holds the new private code: it stays the private code
// and becomes the access code.
void run_enter_private_code(MethodRun& run) { definePrivateCode(run, Entry::ActionVariable); }

void run_enter_private_code_PEA(MethodRun& run) { definePrivateCode(run, Entry::LocalVariable); }
