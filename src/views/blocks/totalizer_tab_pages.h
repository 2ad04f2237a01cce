// The tab pages of the totalizer, as one template for its offline views and
// the maker's online pages: the specialist page with its batch and limit
// pages, and the maintenance page, which shows those two as well.
#pragma once

#include <array>

#include "items/totalizer/totalizer.h"
#include "views/blocks/block_views.h"
#include "views/texts.h"

template <totalizer::TotalizerTabPageIds totalizer::TotalizerViewIds::*Pages, const TabPageStyle& S>
struct TotalizerTabPages {
    static constexpr const totalizer::TotalizerInstance& T = totalizer::kTotalizer;
    static constexpr const totalizer::TotalizerTabPageIds& t = T.views.*Pages;

    static constexpr MenuItemRow specialist[] = {
        {T.standard.staticRevision}, {T.ids.channel},  {T.ids.unit}, {T.ids.mode},
        {T.ids.preset},              {T.ids.failSafe}, {t.batch},    {t.limits},
    };
    static constexpr MenuItemRow maintenance[] = {
        {T.standard.staticRevision}, readOnly(T.ids.channel), readOnly(T.ids.unit), readOnly(T.ids.mode),
        readOnly(T.ids.failSafe),    {t.batch},               {t.limits},
    };
    static constexpr auto batch = batchEntries(T);
    static constexpr auto limits = limitEntries(T);

    static constexpr auto specialistPages = std::to_array<MenuRow>({
        tabPage(S, t.specialist, T.label, specialist),
        tabPage(S, t.batch, views::kBatchInformationLabel, batch),
        tabPage(S, t.limits, views::kOutputLimitsLabel, limits),
    });
    static constexpr auto maintenancePages = std::to_array<MenuRow>({
        tabPage(S, t.maintenance, maintenanceLabel(S, T.label), maintenance),
    });
};
