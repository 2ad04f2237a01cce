// The actions around the bulk transfers: the write locking kept open during
// an upload, service access during a download, the ident-number guard before
// an upload, and the message after an aborted process.
#include "calc/item_ids.h"
#include "items/common/vocabulary.h"
#include "items/common/write_locking.h"
#include "methods/bodies.h"

namespace {

using namespace item;


constexpr const char* kAbortedPrompt =
    "Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\nEinstellungen "
    "sind möglicherweise nicht   vollständig.   |fr|Le procédé a été arrêté,\nles réglages sont probablement "
    "incomplets.   |it|Interruzione dell'operazione\nprobabilmente dovuta ad impostazioni   incomplete.  "
    "|es|Procedimiento interrumpido.\nEs posible que los ajustes no estén   completos.";

constexpr const char* kIdentNumberChanged =
    "A parameter value controlling the 'Ident Number' was changed by the user.  Downloading this parameter value "
    "causes the device to abort the communication connection.   Please re-connect to the device and start the "
    "Download again.  |de|Ein Parameterwert der 'Ident Number' des Gerätes beeinflusst wurde vom Benutzer "
    "geändert.   Das Schreiben (Download) dieses Parameterwertes führt zu einem Abbruch der "
    "Kommunikationsverbindung durch das Gerät.   Bitte stellen Sie erneut eine Verbindung zum Gerät her und "
    "starten Sie nochmals den Download-Vorgang.";

}  // namespace

void run_meth_abort(MethodRun& run) {
    run.putLong(local_abort, 1);
    run.handOver({});
    run.acknowledge(kAbortedPrompt, nullptr);
    run.saveValues();
}

void run_meth_pre_write_lock(MethodRun& run) {
    run.putLong(phys_write_locking_BACKUP, run.getLong(phys_write_locking_DIAGNOSTIC));
    run.putLong(phys_write_locking, write_locking::kUnlocked);
    run.writeCommand(write_phys_write_locking);
    run.saveValues();
}

void run_meth_post_write_lock(MethodRun& run) {
    run.putLong(phys_write_locking, run.getLong(phys_write_locking_BACKUP));
    run.writeCommand(write_phys_write_locking);
}

void run_pre_read_download_variables(MethodRun& run) {
    run.putLong(trans1_lock_access_status_backup, run.getLong(trans1_lock_access_status));
    run.putLong(trans1_lock_access_status, access_level::kService);
    run.saveValues();
}

void run_post_read_download_variables(MethodRun& run) {
    run.putLong(trans1_lock_access_status, run.getLong(trans1_lock_access_status_backup));
    run.saveValues();
}

void run_method_phys_ident_number_remember(MethodRun& run) {
    run.putLong(phys_ident_number_LOCAL, run.getLong(phys_ident_number));
    run.saveValues();
}

void run_method_write_phys_ident_number(MethodRun& run) {
    run.putLong(phys_ident_number, run.getLong(phys_ident_number_LOCAL));
    run.writeCommand(write_phys_ident_number);
}

// A remembered selector that differs from the device's stops the upload:
// the selector alone is written by the abort method, and the user is asked
// to reconnect, since the device drops the connection on that write.
void run_method_WriteToDevice_PRE_WRITE(MethodRun& run) {
    const ddlong remembered = run.getLong(phys_ident_number_LOCAL);
    const ddlong device = run.getLong(phys_ident_number_DIAGNOSTIC);
    if (remembered == device) return;
    run.addAbortMethod(method_write_phys_ident_number);
    run.methodAbort(kIdentNumberChanged);
}
