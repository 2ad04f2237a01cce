// The maker's online tab pages of the analog-input blocks and of the
// totalizer: the blocks' tab-page templates, shown online with the access
// after the items. Every maintenance block page carries block 1's label,
// and block 3's maintenance page is the short one.
#pragma once

#include "items/ai_blocks/instances.h"
#include "items/totalizer/totalizer.h"
#include "views/blocks/ai_view_template.h"
#include "views/blocks/block_views.h"
#include "views/blocks/totalizer_tab_pages.h"

namespace online_pages {

inline constexpr TabPageStyle kTabs = {
    .access = accessOnline,
    .accessPlace = AccessPlace::Last,
    .maintenanceLabel = ai_blocks::kBlock1.label,
};
inline constexpr TabPageStyle kShortTabs = {
    .access = kTabs.access,
    .accessPlace = kTabs.accessPlace,
    .maintenanceLabel = kTabs.maintenanceLabel,
    .shortMaintenancePage = true,
};

template <const ai_blocks::AiBlockInstance& B, const TabPageStyle& S = kTabs>
using AiTabs = ai_views::AiTabPages<B, &ai_blocks::AiViewIds::onlineTabs, S>;

using Block1Tabs = AiTabs<ai_blocks::kBlock1>;
using Block2Tabs = AiTabs<ai_blocks::kBlock2>;
using Block3Tabs = AiTabs<ai_blocks::kBlock3, kShortTabs>;
using TotalizerTabs = TotalizerTabPages<&totalizer::TotalizerViewIds::onlineTabs, kTabs>;

}  // namespace online_pages
