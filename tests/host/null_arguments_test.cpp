// Every entry point of the module file that takes an object or an output,
// given null (or an object without a definition) where the object belongs:
// each answers as it answers a negative ItemId, and asks the host nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dtmhost/session.h"

namespace {

// An object whose definition the host's model does not give.
class WithoutDefinition : public CDDVariable {
public:
    // Hands the base a complete definition so the object is fully built, while both accessors
    // return null. Every entry point therefore sees an object whose definition lookup yields
    // nothing.
    WithoutDefinition() : CDDVariable(CDDDefinition(1, "phys_hmi_language", objectKindVariable)) {}
    const CDDDefinition* getcDefinition() const override { return nullptr; }
    CDDDefinition* getDefinition() override { return nullptr; }
};

// One row per entry point. `call` turns each result into text, so that pointer, bool and int
// answers all compare with the same EXPECT_EQ against `answer`.
struct EntryPoint {
    std::string name;
    // Calls the entry point with `object`; its answer as text.
    std::function<std::string(CDDObject* object)> call;
    // The answer for no object or an object without a definition.
    std::string answer;
};

// Each entry point gets two objects: null, and an object whose definition is null. For each, the
// test checks the answer, that no host call was made, and afterwards that no error was reported.
TEST(NullArguments, EveryEntryPointAnswersAsForANegativeItemId) {
    dtmhost::Session session;
    session.start();
    IAttributeCalculation& calc = session.calculation();
    const CalculationContext context = session.host().context();

    using Slot = CDDObject* (IAttributeCalculation::*)(CalculationContext, CDDObject*);
    // All eighteen calculateAttributes entry points share one signature, so one pointer-to-member
    // type covers them and one lambda shape tests them.
    const std::pair<const char*, Slot> slots[] = {
        {"calculateAttributes5", &IAttributeCalculation::calculateAttributes5},
        {"calculateAttributes6", &IAttributeCalculation::calculateAttributes6},
        {"calculateAttributes7", &IAttributeCalculation::calculateAttributes7},
        {"calculateAttributes8", &IAttributeCalculation::calculateAttributes8},
        {"calculateAttributes9", &IAttributeCalculation::calculateAttributes9},
        {"calculateAttributes10", &IAttributeCalculation::calculateAttributes10},
        {"calculateAttributes11", &IAttributeCalculation::calculateAttributes11},
        {"calculateAttributes12", &IAttributeCalculation::calculateAttributes12},
        {"calculateAttributes13", &IAttributeCalculation::calculateAttributes13},
        {"calculateAttributes15", &IAttributeCalculation::calculateAttributes15},
        {"calculateAttributes18", &IAttributeCalculation::calculateAttributes18},
        {"calculateAttributes19", &IAttributeCalculation::calculateAttributes19},
        {"calculateAttributes20", &IAttributeCalculation::calculateAttributes20},
        {"calculateAttributes21", &IAttributeCalculation::calculateAttributes21},
        {"calculateAttributes22", &IAttributeCalculation::calculateAttributes22},
        {"calculateAttributes24", &IAttributeCalculation::calculateAttributes24},
        {"calculateAttributes25", &IAttributeCalculation::calculateAttributes25},
        {"calculateAttributes26", &IAttributeCalculation::calculateAttributes26},
    };
    // Filled from the slots first, then with the three validity checks and executeMethod, each
    // paired with the answer it must give.
    std::vector<EntryPoint> entries;
    for (const auto& named : slots) {
        const Slot slot = named.second;
        // The object comes back as it was handed in.
        entries.push_back({named.first,
                           [&calc, context, slot](CDDObject* object) {
                               // `slot` and `context` are captured by value because `named` and
                               // the loop variable end with the loop. Passing null in and getting
                               // null back also counts as "same".
                               return std::string((calc.*slot)(context, object) == object ? "same" : "other");
                           },
                           "same"});
    }
    // Turns a bool into text so it shares the text comparison used for every other answer.
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    entries.push_back({"calculateVariableValidity",
                       [&](CDDObject* o) { return flag(calc.calculateVariableValidity(context, o)); }, "false"});
    entries.push_back({"calculateMethodValidity",
                       [&](CDDObject* o) { return flag(calc.calculateMethodValidity(context, o)); }, "false"});
    entries.push_back({"calculateMenuValidity",
                       [&](CDDObject* o) { return flag(calc.calculateMenuValidity(context, o)); }, "false"});
    // executeMethod is called with a null third argument and false. It must answer -1 for both
    // kinds of object.
    entries.push_back({"executeMethod",
                       [&](CDDObject* o) { return std::to_string(calc.executeMethod(context, o, nullptr, false)); },
                       "-1"});

    // One instance is shared by every entry point. A change one call made to it would therefore be
    // seen by later calls and by the check after the loops.
    WithoutDefinition withoutDefinition;
    for (const EntryPoint& entry : entries) {
        for (CDDObject* object : {static_cast<CDDObject*>(nullptr), static_cast<CDDObject*>(&withoutDefinition)}) {
            SCOPED_TRACE(entry.name + (object == nullptr ? " with null" : " with an object without definition"));
            // Clearing before each call limits the IsEmpty check below to this one call's host
            // traffic.
            session.host().clearCalls();
            EXPECT_EQ(entry.call(object), entry.answer);
            EXPECT_THAT(session.host().calls(), ::testing::IsEmpty());
        }
    }
    // No entry point marked the object: its attributesAvailable stays unset after all the calls.
    EXPECT_FALSE(withoutDefinition.attributesAvailable().has_value());
    EXPECT_THAT(session.host().errors(), ::testing::IsEmpty());

    // The data-category table: either output may be null.
    const std::int16_t* table = nullptr;
    // Calls with either output null, or both null, must return without failing. Each output is
    // checked only when it was passed.
    std::int32_t length = 0;
    // Both outputs null: only the absence of a crash is tested.
    session.module().getAttributeCalcDataCategory(nullptr, nullptr);
    session.module().getAttributeCalcDataCategory(&table, nullptr);
    EXPECT_NE(table, nullptr);
    session.module().getAttributeCalcDataCategory(nullptr, &length);
    // With only the length output passed, it is filled with 1380.
    EXPECT_EQ(length, 1380);
}

}  // namespace
