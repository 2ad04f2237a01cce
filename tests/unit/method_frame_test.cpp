// The method table and the frame where the host gives no method context.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "items/families.h"
#include "methods/method_builder.h"
#include "null_host.h"

namespace {

TEST(MethodTable, HoldsEveryMethodItemOnce) {
    std::set<ItemId> seen;
    ItemId previous = 0;
    forEachRow<MethodRow>(&Family::methods, [&](const MethodRow& row) {
        SCOPED_TRACE(row.id);
        ASSERT_TRUE(isItemId(row.id));
        EXPECT_EQ(kItemCatalogue[row.id].kind, objectKindMethod);
        EXPECT_GT(row.id, previous);
        previous = row.id;
        EXPECT_TRUE(seen.insert(row.id).second);
        EXPECT_NE(row.label, nullptr);
    });
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(itemCount(objectKindMethod)));
}

// The check that a method row's order must pass to compile: access, class
// and label once each, help at most once, in any order.
TEST(MethodTable, OrderTakesAccessClassAndLabelOnceAndHelpAtMostOnce) {
    using enum MethodStep;
    struct Case {
        std::vector<MethodStep> steps;
        bool valid;
    };
    const Case cases[] = {
        {{Access, Class, Label}, true},
        {{Label, Class, Access}, true},
        {{Help, Class, Label, Access}, true},
        {{Access, Class}, false},
        {{Access, Label, Label, Class}, false},
        {{Access, Class, Label, Help, Help}, false},
        {{Access, Class, Access, Label}, false},
        {{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MethodOrder::isValid(c.steps), c.valid) << c.steps.size() << " steps";
}

// A host that gives no method context: every method answers -1, and the
// module touches nothing it did not get.
TEST(MethodFrame, NoContextFromTheHostAnswersMinusOne) {
    test::NullValueHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.defineItems();
    forEachRow<MethodRow>(&Family::methods, [&](const MethodRow& row) {
        CDDMethod method(*calc.definition(row.id));
        if (row.entry != nullptr) {
            CDDDefinition* d = method.getDefinition();
            d->getNamedParameters()->Add(CDDNamedVariant("", CDDCommonVariant(1)));
            d->getNamedParameters()->Add(CDDNamedVariant("", CDDCommonVariant(2)));
        }
        EXPECT_EQ(calc.executeMethod(nullptr, &method, nullptr, false), -1) << row.id;
    });
    EXPECT_EQ(host.errors(), 0);
}

// A named parameter whose variable has no value cannot be resolved: the
// method is reported and does not run.
TEST(MethodFrame, IntegerSyncWithoutAParameterValueRunsNothing) {
    test::NullValueHost host;
    CAttributeCalculation calc;
    calc.attach(&host);
    calc.defineItems();
    CDDMethod method(*calc.definition(448));
    method.getDefinition()->getNamedParameters()->Add(CDDNamedVariant("target", CDDCommonVariant(581)));
    method.getDefinition()->getNamedParameters()->Add(CDDNamedVariant("", CDDCommonVariant(5)));
    EXPECT_EQ(calc.executeMethod(nullptr, &method, nullptr, false), -1);
    EXPECT_EQ(host.valueReads(), 1);
    EXPECT_EQ(host.errors(), 1);
}

TEST(MethodFrame, NoHostAndNoObjectAnswerMinusOne) {
    CAttributeCalculation calc;
    CDDMethod method(CDDDefinition(117, "meth_abort", objectKindMethod));
    EXPECT_EQ(calc.executeMethod(nullptr, &method, nullptr, false), -1);
    EXPECT_EQ(calc.executeMethod(nullptr, nullptr, nullptr, false), -1);
    CDDMethod sync(CDDDefinition(448, "method_integer_sync", objectKindMethod));
    EXPECT_EQ(calc.executeMethod(nullptr, &sync, nullptr, false), -1);
}

}  // namespace
