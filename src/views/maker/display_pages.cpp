// The online display pages of current process values: the transducer
// block's main values, its AO display value, the output of each analog-input
// block and the totalizer's total.
#include "calc/item_ids.h"
#include "items/families.h"
#include "views/maker/ai_block_views.h"
#include "views/texts.h"

namespace {

using namespace item;
using views::AiBlockViews;

// The display page of one analog-input block: online, placed last, under the
// block's measured quantity, six read-only items.
template <const AiBlockViews& B>
struct AiDisplayPage {
    static constexpr MenuItemRow items[] = {
        readOnly(B.out_value),        readOnly(B.actual_mode), readOnly(B.out_status_quality),
        readOnly(B.out_status_limit), readOnly(B.channel),     readOnly(B.simulation_enabled),
    };
    static constexpr auto rows = std::to_array<MenuRow>({
        {.id = B.display, .accessPlace = AccessPlace::Last, .label = B.label, .items = items},
    });
};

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
    readOnly(func11_TOT_total_value), readOnly(func11_TOT_actual_mode), readOnly(func11_TOT_channel),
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
        .id = Page_display_func11_online,
        .access = accessOnline,
        .accessPlace = AccessPlace::Last,
        .label = views::kTotalizer1Label,
        .items = Page_display_func11_online_items,
    },
});

}  // namespace

Family displayPagesFamily() {
    static constexpr auto kAll =
        views::joined(kMenus, AiDisplayPage<views::kAiBlock1>::rows, AiDisplayPage<views::kAiBlock2>::rows,
                      AiDisplayPage<views::kAiBlock3>::rows);
    return {.name = "display pages", .menus = kAll};
}
