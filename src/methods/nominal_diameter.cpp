// After the pipe standard was edited, the nominal diameter must still exist
// in that standard; otherwise the user is told and the diameter becomes 3
// ("DN80/3IN"), which every standard admits. The check is the rule table of
// the nominal-diameter list.
#include <cstring>
#include <optional>

#include "calc/item_ids.h"
#include "items/maker/nominal_diameters.h"
#include "methods/bodies.h"

namespace {

constexpr int kMessageSize = 512;
constexpr const char* kInvalidSetting = "mess_invalide_setting";

}  // namespace

void run_meth_set_trans1_nominal_diameter(MethodRun& run) {
    char mess_str[kMessageSize] = {};
    std::strncpy(mess_str, kInvalidSetting, kMessageSize - 1);
    const ddlong diameter = run.getLong(item::trans1_nominal_diameter);
    // Every comparison of the rule reads the pipe standard afresh.
    const bool admitted = nominal_diameter::allowedReading(
        diameter, [&run] { return std::optional<long>(run.getLong(item::trans1_pipe_standard)); });
    if (!admitted) {
        run.handOver({MethodLocal::text("mess_str", mess_str)});
        run.putMessage(mess_str, nullptr);
        run.putLong(item::trans1_nominal_diameter, nominal_diameter::kResetDiameter);
    }
    run.saveValues();
}
