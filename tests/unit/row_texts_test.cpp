// The rows' constant texts, made once per process: what a request puts is
// the row's text, shared by every request; and a row whose texts changed
// where the earlier ones stood (a row or list kept in storage that is
// reused) gets its own texts, never the earlier ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/common/variable_builder.h"
#include "views/common/menu_builder.h"

namespace {

using ::testing::ElementsAre;

class RowTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        calc.attach(&host);
        calc.defineItems();
    }

    std::unique_ptr<CDDVariable> build(const VariableRow& row) {
        auto variable = std::make_unique<CDDVariable>(*calc.definition(row.id));
        buildVariable(calc, host.context(), variable.get(), row);
        return variable;
    }

    static std::vector<std::string> descriptions(const CDDVariable& variable) {
        std::vector<std::string> r;
        for (const auto& e : variable.typeInfo()->enumerators().entries()) r.push_back(e.description()->str());
        return r;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

TEST_F(RowTextsTest, EveryRequestPutsTheSameKeptTexts) {
    static constexpr EnumeratorRow kStates[] = {{0, "closed", "shut"}, {1, "open", "not shut"}};
    static constexpr VariableRow kRow = {.id = item::trans1_pipe_standard,
                                         .label = "Pipe",
                                         .help = "Pipe standard",
                                         .type = varTypeEnumerated,
                                         .defaultValue = textValue("closed"),
                                         .enumerators = kStates};
    auto first = build(kRow);
    auto second = build(kRow);
    EXPECT_EQ(*first->label(), "Pipe");
    EXPECT_EQ(first->label()->c_str(), second->label()->c_str());
    EXPECT_EQ(first->label()->c_str(), CStrPP::constant("Pipe").c_str());
    EXPECT_THAT(descriptions(*second), ElementsAre("closed", "open"));
    const auto& secondStates = second->typeInfo()->enumerators().entries();
    EXPECT_EQ(first->typeInfo()->enumerators().entries()[1].help()->c_str(), secondStates[1].help()->c_str());
    EXPECT_EQ(secondStates[1].help()->str(), "not shut");
    EXPECT_EQ(second->typeInfo()->defaultValue()->getString(), "closed");
}

TEST_F(RowTextsTest, NewTextsWhereOthersStoodAreTheirOwn) {
    // One row and one list, in storage that a second row reuses with other
    // literals, under the same ItemId.
    static EnumeratorRow states[2];
    static VariableRow row;
    static MemberRow members[1];
    static CollectionRow collection;
    const char* labels[] = {"first label", "second label"};
    const char* names[][2] = {{"a", "b"}, {"c", "d"}};
    for (int round = 0; round < 2; ++round) {
        states[0] = {0, names[round][0], "help"};
        states[1] = {1, names[round][1], "help"};
        row = {.id = item::trans1_nominal_diameter, .label = labels[round], .type = varTypeEnumerated,
               .enumerators = states};
        auto variable = build(row);
        EXPECT_EQ(*variable->label(), labels[round]);
        EXPECT_THAT(descriptions(*variable), ElementsAre(names[round][0], names[round][1]));

        members[0] = {.name = names[round][1], .item = item::func1_AI_out_value, .description = labels[round]};
        collection = {.id = item::func1_blank, .members = members};
        CDDCollection object(*calc.definition(item::func1_blank));
        buildCollection(calc, host.context(), &object, collection);
        ASSERT_EQ(object.memberSet()->getCount(), 1);
        EXPECT_EQ(object.memberSet()->getAt(0).getName(), names[round][1]);
        EXPECT_EQ(*object.memberSet()->getAt(0).description(), labels[round]);
    }
}

}  // namespace
