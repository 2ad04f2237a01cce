// The alarm hysteresis of an analog-input block stays inside the span of its
// outer alarm limits: a negative hysteresis, or one not smaller than the
// span, becomes 5 percent of the span and the user is told so.
#include "items/ai_blocks/instances.h"
#include "methods/bodies.h"

namespace {

constexpr const char* kInvalidHysteresis =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  |fr|L'hystérésis du "
    "signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  |it|L'isteresi per "
    "l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori limite.  |es|La "
    "histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";

}  // namespace

void checkAlarmHysteresis(MethodRun& run, const ai_blocks::AiBlockInstance& block) {
    float hi_hi_lim = 0.0f;
    float lo_lo_lim = 0.0f;
    float hyst = 0.0f;
    float hyst_new = 0.0f;
    float fDiff = 0.0f;
    ddlong var_id[2] = {};

    hi_hi_lim = run.getFloat(block.ids.upperAlarmLimit);
    lo_lo_lim = run.getFloat(block.ids.lowerAlarmLimit);
    fDiff = hi_hi_lim - lo_lo_lim;
    hyst = run.getFloat(block.ids.alarmHysteresis);
    if (fDiff < 0.0f) fDiff = -fDiff;
    // Valid is 0 <= hyst < fDiff; a hysteresis that is not a number is
    // invalid, and a span that is not a number refuses no hysteresis.
    if (!(hyst >= 0.0f) || hyst >= fDiff) {
        hyst_new = static_cast<float>(fDiff * 0.05);
        run.putFloat(block.ids.alarmHysteresis, hyst_new);
        var_id[0] = run.getItemId(block.ids.alarmHysteresis);
        var_id[1] = run.getItemId(block.ids.outUnit);
        run.handOver({MethodLocal::real("hi_hi_lim", hi_hi_lim), MethodLocal::real("lo_lo_lim", lo_lo_lim),
                      MethodLocal::real("hyst", hyst), MethodLocal::real("hyst_new", hyst_new),
                      MethodLocal::real("fDiff", fDiff), MethodLocal::ids("var_id", var_id, 2)});
        run.acknowledge(kInvalidHysteresis, nullptr);
    }
    run.saveValues();
}

