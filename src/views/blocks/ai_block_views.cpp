// The views of the three analog-input blocks: the view template over each
// block's record. Block 3 shows its diagnosis page and simulation dialog
// online only, and its output display group adds the alarm summary.
#include "items/families.h"
#include "views/blocks/ai_view_template.h"

namespace {

using ai_blocks::AiViewIds;

constexpr AccessPlace kLast = AccessPlace::Last;

constexpr ViewChange<AiViewIds> kBlock3Changes[] = {
    {.view = &AiViewIds::diagnosis, .access = accessOnline, .accessPlace = kLast},
    {.view = &AiViewIds::simulation, .access = accessOnline, .accessPlace = kLast},
    {.view = &AiViewIds::displayOut,
     .access = accessOnline,
     .accessPlace = kLast,
     .appendedCollection = &AiViewIds::shortCollection,
     .appendedMember = "alarm_sum"},
};

template <class Views>
Family viewFamily(const char* name) {
    return {.name = name, .menus = Views::menus, .collections = Views::collections};
}

}  // namespace

Family aiBlock1ViewsFamily() {
    return viewFamily<ai_views::AiViews<ai_blocks::kBlock1>>("analog-input block 1 views");
}
Family aiBlock2ViewsFamily() {
    return viewFamily<ai_views::AiViews<ai_blocks::kBlock2>>("analog-input block 2 views");
}
Family aiBlock3ViewsFamily() {
    return viewFamily<ai_views::AiViews<ai_blocks::kBlock3, kBlock3Changes>>("analog-input block 3 views");
}
