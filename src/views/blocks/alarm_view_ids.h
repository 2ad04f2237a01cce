// The views of a function block's four limit alarms, as the analog-input
// blocks and the totalizer both have them: two windows that list the alarm
// pages, an overview, one page per alarm record and the alarm summary page.
// A block's record holds them by these names; the view template of the
// alarms (limit_alarm_views.h) reads them.
#pragma once

#include "calc/item_id.h"

struct AlarmViewIds {
    // The windows of the specialist (S) and the maintenance (M) view.
    ItemId windowS = 0;
    ItemId windowM = 0;
    ItemId overview = 0;
    // One page per alarm record.
    ItemId upperAlarm = 0;
    ItemId upperWarning = 0;
    ItemId lowerWarning = 0;
    ItemId lowerAlarm = 0;
    ItemId summary = 0;
};
