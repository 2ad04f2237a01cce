// The totalizer block as the host reads it back: its rows as a whole, the
// attributes that follow current values (block number, preset handling by
// channel, limit formats at their bounds, status lists by mode) and what
// the builders make of a host that delivers no values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "null_host.h"

namespace {

using namespace item;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Searches `families()` for the one named "totalizer". When none matches it records a non-fatal
// failure and still returns a valid reference, so the test goes on and its later checks report
// what differs.
const Family& totalizerRows() {
    for (const Family& family : families())
        if (std::string_view(family.name) == "totalizer") return family;
    ADD_FAILURE() << "no totalizer family";
    // Static, so the reference handed back stays valid after the function returns.
    static const Family none;
    return none;
}

// Enumerator values in list order. When the variable has no type info the result is empty, so a
// comparison reports a mismatch instead of dereferencing null.
std::vector<ddlong> enumeratorValues(const CDDVariable& v) {
    std::vector<ddlong> out;
    if (v.typeInfo() != nullptr)
        for (const CDDEnumerator& e : v.typeInfo()->enumerators().entries()) out.push_back(e.getValue());
    return out;
}

// Post-edit action names in order; `postEditActions()` must not be null here, which the table test
// asserts before calling.
std::vector<std::string> postEditNames(const CDDVariable& v) {
    std::vector<std::string> out;
    for (const CDDDefinition& d : v.postEditActions()->entries()) out.push_back(d.getName().str());
    return out;
}

std::string displayFormat(const CDDVariable& v) {
    const auto& format = v.typeInfo()->displayFormat();
    return format ? format->str() : std::string("<none>");
}

// The 25 qualities of the status byte in their order, and the 23 of MAN mode
// (no "not connected" and no "last usable value").
const std::vector<ddlong> kAllQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                           20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
// Equals `kAllQualities` with 2 and 5 removed: 25 entries become 23, in the same order.
const std::vector<ddlong> kManualQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18,
                                              19, 20, 21, 22, 23, 0,  1,  3,  4,  6,  7};

// Fixture shared by both host kinds. `ReferenceHost` answers value reads and records calls; any
// other host type makes the calculation run with a null context.
template <class Host>
class TotalizerBlock : public ::testing::Test {
protected:
    // gtest makes a fresh fixture for each test, so values set and calls recorded in one test
    // never reach another.
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
    }

    // Moves the skeleton to the heap and fills it with `calculateAttributes5`, which must hand
    // back the same object. The object is returned even when that expectation fails, so the
    // caller's checks still run.
    template <class Object>
    std::unique_ptr<Object> build(Object&& skeleton) {
        auto object = std::make_unique<Object>(std::move(skeleton));
        EXPECT_EQ(calc.calculateAttributes5(context(), object.get()), object.get());
        return object;
    }
    std::unique_ptr<CDDVariable> variable(ItemId id) { return build(CDDVariable(*calc.definition(id))); }
    // The function block skeleton is built with `blockKind0`; the table test checks that building
    // keeps that kind.
    std::unique_ptr<CDDBlock> block() {
        return build(CDDBlock(*calc.definition(function_block_11), blockKind0));
    }
    std::unique_ptr<CDDCommand> command(ItemId id) { return build(CDDCommand(*calc.definition(id))); }

    // `if constexpr` keeps `host.context()` from being instantiated for a host type that has no
    // such member; that host gets a null context.
    CalculationContext context() {
        if constexpr (std::is_same_v<Host, dtmhost::ReferenceHost>)
            return host.context();
        else
            return nullptr;
    }

    Host host;
    CAttributeCalculation calc;
};

using TotalizerWithValues = TotalizerBlock<dtmhost::ReferenceHost>;
using TotalizerWithoutValues = TotalizerBlock<test::NullValueHost>;

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(TotalizerWithValues, RowsAreTheBlockItsVariablesAndLocalsAndItsCommands) {
    // Row ids are collected into sets for comparison with the catalogue, and the counts are
    // checked separately: a duplicated row would vanish from a set but still raise the count above
    // 72 or 43.
    const Family& family = totalizerRows();
    std::set<ItemId> variables, commands;
    for (const VariableRow& row : family.variables) variables.insert(row.id);
    for (const CommandRow& row : family.commands) commands.insert(row.id);
    std::set<ItemId> expectedVariables, expectedCommands;
    // The catalogue range is inclusive at both ends, and ids of other kinds are skipped. A
    // variable in the range with no row, or a row outside it, makes the set comparison fail.
    for (ItemId id = func11_TOT_blk_reserve; id <= local_tot3_unit_volflow; ++id) {
        if (kItemCatalogue[id].kind == objectKindVariable) expectedVariables.insert(id);
        if (kItemCatalogue[id].kind == objectKindCommand) expectedCommands.insert(id);
    }
    EXPECT_EQ(family.variables.size(), 72u);
    EXPECT_EQ(variables, expectedVariables);
    EXPECT_EQ(family.commands.size(), 43u);
    EXPECT_EQ(commands, expectedCommands);
    ASSERT_EQ(family.blocks.size(), 1u);
    EXPECT_EQ(family.blocks[0].id, function_block_11);

    // Every variable is built with the class flags of its skeleton; only the
    // value-dependent ones ask the host, each for the value it follows.
    host.clearCalls();
    for (ItemId id : variables) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = variable(id);
        ASSERT_NE(v->typeInfo(), nullptr);
        // The built class flags must match the catalogue's mask for that id exactly.
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[id].classMask);
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
    }
    // Compared as a set, so order and repeats are ignored here; only these seven names may appear
    // among the reads of all 72 builds.
    const auto reads = host.arguments("getVariableValue");
    EXPECT_EQ(std::set<std::string>(reads.begin(), reads.end()),
              (std::set<std::string>{"func11_TOT_target_mode", "func11_TOT_total_status_quality", "func11_TOT_channel",
                                     "func11_TOT_hi_hi_lim", "func11_TOT_hi_lim", "func11_TOT_lo_lim",
                                     "func11_TOT_lo_lo_lim"}));
}

// Covers each id from `func11_TOT_channel_new` through `local_tot3_unit_volflow`, inclusive.
TEST_F(TotalizerWithValues, LocalsCarryNoTextsAndLeaveTheHandlingAsHandedIn) {
    for (ItemId id = func11_TOT_channel_new; id <= local_tot3_unit_volflow; ++id) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        CDDVariable skeleton(*calc.definition(id));
        // Write handling is set on the skeleton before building, so the check below shows that
        // building keeps it and leaves read handling unset.
        skeleton.putHandling(handlingWrite, true);
        auto v = build(std::move(skeleton));
        // The label is present but empty, not absent, while help stays absent.
        EXPECT_EQ(v->label(), std::optional<CStrPP>(CStrPP("")));
        EXPECT_FALSE(v->help().has_value());
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
        EXPECT_FALSE(v->readHandling().has_value());
        EXPECT_EQ(v->typeInfo()->enumerators().getCount(), 0);
    }
}

// ---------------------------------------------------------------------------
// Attributes that follow current values.

struct Case {
    // One table row. `values` are put into the host before the build. Each unset optional skips
    // its check, but `reads` is always compared, so an empty list asserts that nothing was read.
    const char* what;
    ItemId id;
    std::vector<std::pair<const char*, CDDCommonVariant>> values;
    std::optional<int> blockNumber = {};
    // Checked only when set. The lower-bound rows leave it unset, so their write handling is not
    // checked.
    std::optional<bool> writable = {};
    std::optional<std::string> format = {};
    std::optional<std::vector<ddlong>> enumerators = {};
    std::optional<std::vector<std::string>> postEdit = {};
    // The variables read, in order.
    std::vector<std::string> reads = {};
};

constexpr const char* kMode = "func11_TOT_target_mode";
constexpr const char* kQuality = "func11_TOT_total_status_quality";
constexpr const char* kChannel = "func11_TOT_channel";
const std::vector<std::string> kStatusMethod = {"method_set_status_limit_func11_TOT"};

// Choose an int or a double variant. The limit rows mix them: the bounds themselves are ints
// (999999999), while the values beyond them are doubles (1e9).
CDDCommonVariant i(int v) { return CDDCommonVariant(v); }
CDDCommonVariant d(double v) { return CDDCommonVariant(v); }

// The rows run in order on one host, and values set by an earlier row stay set. The limit rows
// show the order of the bound tests: 1e9 passes the upper test after one read and gets ".2g"; -1e9
// fails it and is read again for the lower test, also ".2g"; 0 fails both and gets ".2f" after two
// reads.
const Case kCases[] = {
    // Block number by the ident-number selector.
    {.what = "profile ident number", .id = function_block_11, .values = {{"phys_ident_number", i(0)}}, .blockNumber = 3,
     .reads = {"phys_ident_number"}},
    {.what = "manufacturer ident number", .id = function_block_11, .values = {{"phys_ident_number", i(1)}}, .blockNumber = 4,
     .reads = {"phys_ident_number"}},
    {.what = "other ident number", .id = function_block_11, .values = {{"phys_ident_number", i(2)}}, .blockNumber = 4,
     .reads = {"phys_ident_number"}},

    // The preset is written only while a channel is selected.
    {.what = "preset, channel off", .id = func11_TOT_preset_tot, .values = {{kChannel, i(0)}}, .writable = false, .reads = {kChannel}},
    {.what = "preset, volume flow", .id = func11_TOT_preset_tot, .values = {{kChannel, i(273)}}, .writable = true, .reads = {kChannel}},
    {.what = "preset, channel 277", .id = func11_TOT_preset_tot, .values = {{kChannel, i(277)}}, .writable = true, .reads = {kChannel}},

    // A limit beyond nine digits is shown with ".2g"; the second bound is
    // read afresh only when the first does not hold.
    {.what = "upper bound itself", .id = func11_TOT_hi_hi_lim, .values = {{"func11_TOT_hi_hi_lim", i(999999999)}}, .writable = true,
     .format = ".2f", .reads = {"func11_TOT_hi_hi_lim", "func11_TOT_hi_hi_lim"}},
    {.what = "above the upper bound", .id = func11_TOT_hi_lim, .values = {{"func11_TOT_hi_lim", d(1e9)}}, .writable = true,
     .format = ".2g", .reads = {"func11_TOT_hi_lim"}},
    {.what = "lower bound itself", .id = func11_TOT_lo_lo_lim, .values = {{"func11_TOT_lo_lo_lim", i(-999999999)}}, .format = ".2f",
     .reads = {"func11_TOT_lo_lo_lim", "func11_TOT_lo_lo_lim"}},
    {.what = "below the lower bound", .id = func11_TOT_lo_lim, .values = {{"func11_TOT_lo_lim", d(-1e9)}}, .format = ".2g",
     .reads = {"func11_TOT_lo_lim", "func11_TOT_lo_lim"}},
    {.what = "zero", .id = func11_TOT_lo_lim, .values = {{"func11_TOT_lo_lim", d(0.0)}}, .format = ".2f",
     .reads = {"func11_TOT_lo_lim", "func11_TOT_lo_lim"}},
    {.what = "upper default", .id = func11_TOT_hi_hi_lim, .values = {{"func11_TOT_hi_hi_lim", d(3.4e38)}}, .format = ".2g",
     .reads = {"func11_TOT_hi_hi_lim"}},
    {.what = "lower default", .id = func11_TOT_lo_lo_lim, .values = {{"func11_TOT_lo_lo_lim", d(-3.4e38)}}, .format = ".2g",
     .reads = {"func11_TOT_lo_lo_lim", "func11_TOT_lo_lo_lim"}},
    {.what = "hysteresis", .id = func11_TOT_alarm_hys, .values = {{"func11_TOT_alarm_hys", d(5e9)}}, .writable = true, .format = ".2f",
     .reads = {}},

    // The total and its status by the target mode; the quality reads it for
    // its list, its post-edit list and its handling.
    {.what = "total in MAN", .id = func11_TOT_total_value, .values = {{kMode, i(16)}}, .writable = true, .reads = {kMode}},
    {.what = "total in AUTO", .id = func11_TOT_total_value, .values = {{kMode, i(8)}}, .writable = false, .reads = {kMode}},
    {.what = "quality in MAN", .id = func11_TOT_total_status_quality, .values = {{kMode, i(16)}}, .writable = true,
     .enumerators = kManualQualities, .postEdit = kStatusMethod, .reads = {kMode, kMode, kMode}},
    {.what = "quality in AUTO", .id = func11_TOT_total_status_quality, .values = {{kMode, i(8)}}, .writable = false,
     .enumerators = kAllQualities, .postEdit = std::vector<std::string>{}, .reads = {kMode, kMode, kMode}},
    {.what = "quality out of service", .id = func11_TOT_total_status_quality, .values = {{kMode, i(128)}}, .writable = false,
     .enumerators = kAllQualities, .postEdit = std::vector<std::string>{}, .reads = {kMode, kMode, kMode}},
    // The limit part offers only OK and constant for a good quality.
    {.what = "limit, good, MAN", .id = func11_TOT_total_status_limit, .values = {{kQuality, i(32)}, {kMode, i(16)}}, .writable = true,
     .enumerators = std::vector<ddlong>{0, 3}, .postEdit = kStatusMethod, .reads = {kQuality, kMode, kMode}},
    {.what = "limit, good cascade, AUTO", .id = func11_TOT_total_status_limit, .values = {{kQuality, i(48)}, {kMode, i(8)}},
     .writable = false, .enumerators = std::vector<ddlong>{0, 3}, .postEdit = std::vector<std::string>{},
     .reads = {kQuality, kQuality, kMode, kMode}},
    {.what = "limit, update event", .id = func11_TOT_total_status_limit, .values = {{kQuality, i(33)}, {kMode, i(8)}},
     .enumerators = std::vector<ddlong>{0, 1, 2, 3}, .reads = {kQuality, kQuality, kMode, kMode}},
};

// Calls are cleared after the values are set and before the build, so only this row's reads are
// compared.
TEST_F(TotalizerWithValues, ValueDependentAttributesFollowTheirValues) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, value] : c.values) host.setValue(name, value);
        host.clearCalls();
        // Rows with a block number build the block instead of a variable. Their type and kind must
        // come out the same in each such row.
        if (c.blockNumber) {
            auto b = block();
            EXPECT_EQ(b->type(), std::optional<enumDDBlockType>(blockTypeFunction));
            EXPECT_EQ(b->number(), c.blockNumber);
            EXPECT_EQ(b->blockKind(), blockKind0);
        } else {
            auto v = variable(c.id);
            // Read handling is true in every variable row, whatever the values.
            EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
            if (c.writable) {
                EXPECT_EQ(v->writeHandling(), c.writable);
            }
            if (c.format) {
                EXPECT_EQ(displayFormat(*v), *c.format);
                // The edit format stays "%G" whichever display format is chosen.
                EXPECT_EQ(v->typeInfo()->editFormat()->str(), "%G");
            }
            if (c.enumerators) {
                EXPECT_THAT(enumeratorValues(*v), ElementsAreArray(*c.enumerators));
            }
            if (c.postEdit) {
                ASSERT_NE(v->postEditActions(), nullptr);
                EXPECT_THAT(postEditNames(*v), ElementsAreArray(*c.postEdit));
            }
        }
        // Compared in order with repeats, so the quality row's three reads of the mode must each
        // happen.
        EXPECT_THAT(host.arguments("getVariableValue"), ElementsAreArray(c.reads));
        // No row may leave a protocol error on the host.
        EXPECT_TRUE(host.protocolErrors().empty());
    }
}

// ---------------------------------------------------------------------------
// A host that delivers no values and no block.

TEST_F(TotalizerWithoutValues, NoValueMatchesNoTestSoTheElseBranchesApply) {
    // With no value for the ident-number selector, the block gets number 4, as it does for
    // selector values 1 and 2 in the table.
    auto b = block();
    EXPECT_EQ(b->number(), std::optional<int>(4));
    EXPECT_EQ(b->attributesAvailable(), std::optional<bool>(true));

    // The mode-dependent variables fall to their non-MAN results: readable, not writable.
    for (ItemId id : {func11_TOT_total_value, func11_TOT_total_status_quality, func11_TOT_total_status_limit}) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = variable(id);
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(false));
        // The total value is not checked for post-edit actions, matching the table, whose total
        // rows set none.
        if (id != func11_TOT_total_value) {
            EXPECT_THAT(postEditNames(*v), IsEmpty());
        }
    }
    // The quality keeps all 25 entries, and the limit part keeps all four, as the update-event row
    // gets in the table.
    EXPECT_THAT(enumeratorValues(*variable(func11_TOT_total_status_quality)), ElementsAreArray(kAllQualities));
    EXPECT_THAT(enumeratorValues(*variable(func11_TOT_total_status_limit)), ElementsAre(0, 1, 2, 3));
    for (ItemId id : {func11_TOT_hi_hi_lim, func11_TOT_hi_lim, func11_TOT_lo_lim, func11_TOT_lo_lo_lim})
        EXPECT_EQ(displayFormat(*variable(id)), ".2f");
    // The preset's test is "channel is 0": no value is not 0.
    EXPECT_EQ(variable(func11_TOT_preset_tot)->writeHandling(), std::optional<bool>(true));
    // Block 1, total 1, quality 3 twice, limit part 4 twice, limits 2 each,
    // preset 1: every read answered null.
    EXPECT_EQ(host.valueReads(), 25);

    // A command without its block keeps the block unset and its data items.
    auto c = command(read_func11_TOT_total);
    // Built with no block, the command's block stays null while it still holds exactly one
    // transaction.
    EXPECT_EQ(c->block(), nullptr);
    ASSERT_NE(c->transactionSet(), nullptr);
    ASSERT_EQ(c->transactionSet()->getCount(), 1);
    EXPECT_EQ(c->attributesAvailable(), std::optional<bool>(true));
}

}  // namespace
