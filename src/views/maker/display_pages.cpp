// The online display pages of current process values: the transducer
// block's main values, its AO display value, the output of each analog-input
// block and the totalizer's total.
#include "calc/item_ids.h"
#include "items/families.h"
#include "items/ai_blocks/instances.h"
#include "items/common/joined.h"
#include "items/totalizer/totalizer.h"
#include "views/common/menu_builder.h"
#include "views/texts.h"

namespace {

using namespace item;

// The display page of one analog-input block: online, placed last, under the
// block's measured quantity, six read-only items.
template <const ai_blocks::AiBlockInstance& B>
struct AiDisplayPage {
    static constexpr MenuItemRow items[] = {
        readOnly(B.ids.outValue), readOnly(B.standard.actualMode), readOnly(B.ids.outQuality),
        readOnly(B.ids.outLimit), readOnly(B.ids.channel),         readOnly(B.ids.simulationEnabled),
    };
    static constexpr auto rows = std::to_array<MenuRow>({
        {.id = B.views.onlineDisplay, .accessPlace = AccessPlace::Last, .label = B.label, .items = items},
    });
};

constexpr const totalizer::TotalizerInstance& kTotalizer = totalizer::kTotalizer;

constexpr MenuItemRow Page_display_trans1_online_items[] = {
    readOnly(trans1_volume_flow_value), readOnly(trans1_sound_velocity_value), readOnly(trans1_flow_velocity_value),
    readOnly(trans1_signalstrength),    readOnly(trans1_actual_mode),          readOnly(phys_actual_error_code),
};
// Only the block selection is read-only.
constexpr MenuItemRow Page_display_ao_online_items[] = {
    readOnly(trans1_profibus_block_selection), {trans1_profibus_out_value},
    {trans1_profibus_out_value_status_quality}, {trans1_profibus_out_value_status_limit},
};
constexpr MenuItemRow Page_display_func11_online_items[] = {
    readOnly(kTotalizer.ids.totalValue), readOnly(kTotalizer.standard.actualMode), readOnly(kTotalizer.ids.channel),
};

// The transducer's pages put their access first, the totalizer's after its
// items, like the analog-input pages.
constexpr auto kMenus = std::to_array<MenuRow>({
    {
        .id = Page_display_trans1_online,
        .access = accessOnline,
        .label = views::kMainValuesCh1Label,
        .items = Page_display_trans1_online_items,
    },
    {
        .id = Page_display_ao_online,
        .access = accessOnline,
        .label = views::kAoDisplayValueLabel,
        .items = Page_display_ao_online_items,
    },
    {
        .id = kTotalizer.views.onlineDisplay,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = kTotalizer.label,
        .items = Page_display_func11_online_items,
    },
});

}  // namespace

Family displayPagesFamily() {
    static constexpr auto kAll =
        joined(kMenus, AiDisplayPage<ai_blocks::kBlock1>::rows, AiDisplayPage<ai_blocks::kBlock2>::rows,
               AiDisplayPage<ai_blocks::kBlock3>::rows);
    return {.name = "display pages", .menus = kAll};
}
