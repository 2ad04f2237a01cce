// The records of the analog-input blocks and the totalizer: every field
// names an item of the kind it stands for, no item twice; blocks 2 and 3
// name, field by field, block 1's items under their own prefix, and the
// totalizer does so for the parts it shares with them. A field that holds
// another block's item or a neighbour's fails here even though it compiles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc/item_catalogue.h"
#include "items/ai_blocks/instances.h"
#include "items/totalizer/totalizer.h"

namespace {

using ai_blocks::AiBlockInstance;
using ::testing::ElementsAre;

// The ItemIds of a record part whose fields are all ItemIds, in field order.
template <class Part>
std::vector<ItemId> idsOf(const Part& part) {
    static_assert(sizeof(Part) % sizeof(ItemId) == 0);
    const auto ids = std::bit_cast<std::array<ItemId, sizeof(Part) / sizeof(ItemId)>>(part);
    return {ids.begin(), ids.end()};
}

template <class Part, std::size_t N>
std::vector<ItemId> idsOf(const Part (&parts)[N]) {
    std::vector<ItemId> ids;
    for (const Part& part : parts)
        for (ItemId id : idsOf(part)) ids.push_back(id);
    return ids;
}

// The item's name; an ItemId outside the catalogue as its number.
std::string nameOf(ItemId id) { return isItemId(id) ? kItemCatalogue[id].name : std::to_string(id); }

// One part of a record: its ItemIds and the kind of each.
struct Part {
    const char* what;
    std::vector<ItemId> ids;
    std::vector<enumDDObjectKind> kinds;
};

// `first` kinds of `head`, then `tail` up to `count`.
std::vector<enumDDObjectKind> kinds(std::size_t count, enumDDObjectKind tail, std::size_t first = 0,
                                    enumDDObjectKind head = objectKindCollection) {
    std::vector<enumDDObjectKind> k(count, tail);
    for (std::size_t i = 0; i < first && i < count; ++i) k[i] = head;
    return k;
}

// Five variables and the command that reads them, per record.
Part alarmRecords(const std::vector<ItemId>& ids) {
    std::vector<enumDDObjectKind> k;
    for (std::size_t i = 0; i < ids.size(); ++i) k.push_back(i % 6 == 5 ? objectKindCommand : objectKindVariable);
    return {"alarm records", ids, k};
}

template <class Part_>
Part part(const char* what, const Part_& ids, enumDDObjectKind kind) {
    std::vector<ItemId> v = idsOf(ids);
    return {what, v, kinds(v.size(), kind)};
}

// The views start with the block's three collections.
template <class Views>
Part views(const Views& v) {
    std::vector<ItemId> ids = idsOf(v);
    return {"views", ids, kinds(ids.size(), objectKindMenu, 3)};
}

std::vector<Part> partsOf(const AiBlockInstance& b) {
    return {
        {"block", {b.block}, {objectKindBlock}},
        part("standard", b.standard, objectKindVariable),
        part("standard commands", b.standardCommands, objectKindCommand),
        alarmRecords(idsOf(b.alarmRecords)),
        part("parameters", b.ids, objectKindVariable),
        part("commands", b.commands, objectKindCommand),
        {"check", {b.alarmHysteresisCheck}, {objectKindMethod}},
        {"unit relation", {b.unitRelation}, {objectKindUnit}},
        views(b.views),
    };
}

std::vector<Part> partsOf(const totalizer::TotalizerInstance& t) {
    return {
        {"block", {t.block}, {objectKindBlock}},
        part("standard", t.standard, objectKindVariable),
        part("standard commands", t.standardCommands, objectKindCommand),
        alarmRecords(idsOf(t.alarmRecords)),
        part("parameters", t.ids, objectKindVariable),
        {"methods", {t.statusCheck, t.reset, t.preset}, kinds(3, objectKindMethod)},
        {"unit relation", {t.unitRelation}, {objectKindUnit}},
        views(t.views),
    };
}

// Checks the kinds; returns how many fields are 0.
int checkKinds(const std::vector<Part>& parts, std::set<ItemId>& seen) {
    int zero = 0;
    for (const Part& part : parts) {
        for (std::size_t i = 0; i < part.ids.size(); ++i) {
            const ItemId id = part.ids[i];
            if (id == 0) {
                ++zero;
                continue;
            }
            EXPECT_TRUE(isItemId(id)) << part.what << " " << i;
            if (!isItemId(id)) continue;
            EXPECT_EQ(kItemCatalogue[id].kind, part.kinds[i]) << part.what << " " << i << ": " << nameOf(id);
            EXPECT_TRUE(seen.insert(id).second) << "named twice: " << nameOf(id);
        }
    }
    return zero;
}

TEST(BlockRecords, EveryFieldNamesAnItemOfItsKindAndNoItemTwice) {
    std::set<ItemId> seen;
    EXPECT_EQ(checkKinds(partsOf(ai_blocks::kBlock1), seen), 0);
    // What blocks 2 and 3 leave out is below.
    checkKinds(partsOf(ai_blocks::kBlock2), seen);
    checkKinds(partsOf(ai_blocks::kBlock3), seen);
    EXPECT_EQ(checkKinds(partsOf(totalizer::kTotalizer), seen), 0);
}

// The name block `n` gives the item that block 1 names `name1`.
std::string underPrefix(const std::string& name1, int n) {
    const std::string number = std::to_string(n);
    std::string name = std::regex_replace(name1, std::regex("func1(?![0-9])"), "func" + number);
    name = std::regex_replace(name, std::regex("^AI_1_"), "AI_" + number + "_");
    name = std::regex_replace(name, std::regex("^function_block_1$"), "function_block_" + number);
    // The fillers of block 1 have no number.
    if (std::regex_match(name, std::regex("dummy_.*_value"))) name += number;
    return name;
}

std::vector<ItemId> allIds(const std::vector<Part>& parts) {
    std::vector<ItemId> ids;
    for (const Part& part : parts) ids.insert(ids.end(), part.ids.begin(), part.ids.end());
    return ids;
}

TEST(BlockRecords, BlocksTwoAndThreeNameBlockOnesItemsUnderTheirOwnPrefix) {
    const std::vector<ItemId> block1 = allIds(partsOf(ai_blocks::kBlock1));
    // Block 1's items that a block has no counterpart of.
    auto missing = [&](int n, const AiBlockInstance& block) {
        const std::vector<ItemId> ids = allIds(partsOf(block));
        std::vector<std::string> none;
        EXPECT_EQ(ids.size(), block1.size());
        for (std::size_t i = 0; i < ids.size() && i < block1.size(); ++i) {
            if (ids[i] == 0)
                none.push_back(nameOf(block1[i]));
            else
                EXPECT_EQ(nameOf(ids[i]), underPrefix(nameOf(block1[i]), n)) << "block " << n;
        }
        return none;
    };
    EXPECT_THAT(missing(2, ai_blocks::kBlock2),
                ElementsAre("func1_AI_strategy", "read_func1_AI_strategy", "write_func1_AI_strategy"));
    EXPECT_THAT(missing(3, ai_blocks::kBlock3), ElementsAre("Tab_m_func1_FSafe_Online"));
}

TEST(BlockRecords, TheTotalizerSharesTheShapeOfBlockOnesParameterRecordsLimitsAndAlarmViews) {
    const AiBlockInstance& b = ai_blocks::kBlock1;
    const totalizer::TotalizerInstance& t = totalizer::kTotalizer;
    auto expectAlike = [](const std::vector<ItemId>& ai, const std::vector<ItemId>& tot, const std::string& from,
                          const std::string& to) {
        ASSERT_EQ(ai.size(), tot.size());
        for (std::size_t i = 0; i < ai.size(); ++i)
            EXPECT_EQ(nameOf(tot[i]), std::regex_replace(nameOf(ai[i]), std::regex(from), to));
    };
    expectAlike(idsOf(b.standard), idsOf(t.standard), "^func1_AI_", "func11_TOT_");
    expectAlike(idsOf(b.standardCommands), idsOf(t.standardCommands), "_func1_AI_", "_func11_TOT_");
    expectAlike(idsOf(b.alarmRecords), idsOf(t.alarmRecords), "func1_AI_", "func11_TOT_");
    expectAlike({b.ids.alarmHysteresis, b.ids.upperAlarmLimit, b.ids.upperWarningLimit, b.ids.lowerWarningLimit,
                 b.ids.lowerAlarmLimit},
                {t.ids.alarmHysteresis, t.ids.upperAlarmLimit, t.ids.upperWarningLimit, t.ids.lowerWarningLimit,
                 t.ids.lowerAlarmLimit},
                "^func1_AI_", "func11_TOT_");
    expectAlike(idsOf(b.views.alarms), idsOf(t.views.alarms), "func1$", "func11");
    expectAlike({b.views.collection, b.views.shortCollection, b.views.blankCollection},
                {t.views.collection, t.views.shortCollection, t.views.blankCollection}, "^func1", "func11");
}

}  // namespace
