// The rows' constant texts, made once per process: what a request puts is
// the row's text, shared by every request; and a row whose texts changed
// where the earlier ones stood (a row or list kept in storage that is
// reused) gets its own texts, never the earlier ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

    // The item as a host requests it.
    std::unique_ptr<CDDVariable> request(ItemId id) {
        auto variable = std::make_unique<CDDVariable>(*calc.definition(id));
        EXPECT_EQ(calc.calculateAttributes5(host.context(), variable.get()), variable.get());
        return variable;
    }

    // The variable's texts that are not empty: label, help, the enumerators'
    // descriptions and help, a text default.
    static std::vector<CStrPP> texts(const CDDVariable& variable) {
        std::vector<CStrPP> r;
        const auto keep = [&r](const std::optional<CStrPP>& text) {
            if (text && !text->IsEmpty()) r.push_back(*text);
        };
        keep(variable.label());
        keep(variable.help());
        if (const auto* type = variable.typeInfo()) {
            for (const auto& e : type->enumerators().entries()) {
                keep(e.description());
                keep(e.help());
            }
            if (type->defaultValue() && type->defaultValue()->kind() == VariantKind::String)
                keep(type->defaultValue()->getString());
        }
        return r;
    }

    static std::vector<std::string> descriptions(const CDDVariable& variable) {
        std::vector<std::string> r;
        for (const auto& e : variable.typeInfo()->enumerators().entries()) r.push_back(e.description()->str());
        return r;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// The texts are kept per ItemId for the first row built under it. A host
// builds only the module's own rows, so these items are requested as a host
// requests them, and no test of this program builds a row of its own under
// their ItemIds: whatever ran before, the kept texts are these rows'.
TEST_F(RowTextsTest, EveryRequestPutsTheSameKeptTexts) {
    // Label, help and enumerator descriptions; enumerators with help; a text
    // default.
    for (ItemId id : {item::trans1_pipe_standard, item::trans1_volume_flow_units, item::phys_device_certification}) {
        SCOPED_TRACE(testing::Message() << "ItemId " << id);
        const auto first = texts(*request(id));
        const auto second = texts(*request(id));
        ASSERT_EQ(first.size(), second.size());
        ASSERT_GE(first.size(), 3u);
        for (std::size_t k = 0; k < first.size(); ++k) {
            SCOPED_TRACE(first[k].str());
            EXPECT_EQ(first[k].c_str(), second[k].c_str());
            EXPECT_EQ(first[k].c_str(), CStrPP::constant(first[k].view()).c_str());
        }
    }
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
