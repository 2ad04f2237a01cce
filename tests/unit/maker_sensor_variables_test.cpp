// The maker's sensor, pipe, access, identification, system-condition and
// display variables as the host reads them back after a build, and the
// values the builders ask the host for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "calc/item_ids.h"
#include "dtmhost/reference_host.h"
#include "items/families.h"
#include "items/maker/nominal_diameters.h"
#include "null_host.h"
#include "object_json.h"

namespace {

using namespace item;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// These names select the five families whose rows the tests in this file check.
const char* const kFamilies[] = {"maker sensor", "maker access", "maker identification", "maker system condition",
                                 "maker display"};

// The rows are collected in the order of families(), not in the order of kFamilies. A name with no
// matching family adds nothing. The pointers point into the family tables.
std::vector<const VariableRow*> familyRows() {
    std::vector<const VariableRow*> rows;
    for (const Family& family : families())
        for (const char* name : kFamilies)
            if (std::string_view(family.name) == name)
                for (const VariableRow& row : family.variables) rows.push_back(&row);
    return rows;
}

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// Without type information this returns no values, so a variable built without a type reads as
// having no enumerators.
std::vector<int> values(const CDDVariable& v) {
    std::vector<int> out;
    if (v.typeInfo() == nullptr) return out;
    for (const CDDEnumerator& e : v.typeInfo()->enumerators().entries()) out.push_back(e.getValue());
    return out;
}

// Unlike values, this does not check for type information. Callers use it only on variables that
// have a type.
std::vector<std::string> descriptions(const CDDVariable& v) {
    std::vector<std::string> out;
    for (const CDDEnumerator& e : v.typeInfo()->enumerators().entries()) out.push_back(text(e.description()));
    return out;
}

std::vector<std::string> actions(const CDDDefinitionList* list) {
    std::vector<std::string> out;
    if (list == nullptr) return {"<none>"};
    for (const CDDDefinition& d : list->entries()) out.push_back(d.getName().str());
    return out;
}

// Returns nothing when there is no default or when the default is not an Int. A Double default
// therefore never matches an integer expectation.
std::optional<int> intDefault(const CDDVariable& v) {
    const auto& d = v.typeInfo()->defaultValue();
    if (!d || d->kind() != VariantKind::Int) return std::nullopt;
    return d->getInt();
}

// Counts UTF-8 characters by counting every byte that is not a continuation byte, one whose top
// bits are 10. For example, "ü" takes two bytes and is counted once.
std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

class MakerVariables : public ::testing::Test {
protected:
    // The host is bound to the calculation first, then the calculation is attached and its items
    // are defined. Every test in the fixture starts from this state.
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
    }

    // Stores an integer value for a named variable on the host. Later builds read it back.
    void set(const char* name, int value) { host.setValue(name, CDDCommonVariant(value)); }

    // A copy of the item's skeleton, built; the host's calls start empty.
    std::unique_ptr<CDDVariable> build(ItemId id) {
        // The call log is cleared before each build, so reads() reports only the reads of that
        // build.
        host.clearCalls();
        const CDDObject* skeleton = host.registered(id);
        EXPECT_NE(skeleton, nullptr) << "ItemId " << id;
        // When the item is not registered, the failure is recorded and a variable with a default
        // definition is returned so the test can continue.
        if (skeleton == nullptr) return std::make_unique<CDDVariable>(CDDDefinition());
        std::unique_ptr<CDDVariable> variable(dynamic_cast<CDDVariable*>(skeleton->clone()));
        // The build must return the same object it was handed.
        EXPECT_EQ(calc.calculateAttributes5(host.context(), variable.get()), variable.get());
        return variable;
    }

    // The variables whose values the last build read, in order.
    std::vector<std::string> reads() const { return host.arguments("getVariableValue"); }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(MakerVariables, RowsCoverEveryVariableOfTheSubsystemOnce) {
    // A multiset is used so that a row listed twice shows up as an extra element and fails the
    // comparison.
    std::multiset<ItemId> ids;
    for (const VariableRow* row : familyRows()) ids.insert(row->id);
    std::multiset<ItemId> expected;
    // The expected ids are every catalogue variable from id_phys_software_rev to
    // write_phys_hmi_format, 65 in all.
    for (ItemId id = id_phys_software_rev; id <= write_phys_hmi_format; ++id)
        if (kItemCatalogue[id].kind == objectKindVariable) expected.insert(id);
    EXPECT_EQ(expected.size(), 65u);
    EXPECT_EQ(ids, expected);
}

// Type code and final class flags are those of the catalogue's skeleton;
// only the write-locking copies change the catalogue's integer type into an
// enumerated one.
TEST_F(MakerVariables, EveryVariableMatchesItsCatalogueEntry) {
    for (const VariableRow* row : familyRows()) {
        SCOPED_TRACE(kItemCatalogue[row->id].name);
        auto v = build(row->id);
        ASSERT_NE(v->typeInfo(), nullptr);
        // Only these two copies are checked to turn the catalogue's integer type into an
        // enumerated type of size 2.
        if (row->id == phys_write_locking_BACKUP || row->id == phys_write_locking_DIAGNOSTIC) {
            EXPECT_EQ(kItemCatalogue[row->id].type, varTypeInteger);
            EXPECT_EQ(v->typeInfo()->getType(), varTypeEnumerated);
            EXPECT_EQ(v->typeInfo()->size(), std::optional<int>(2));
        } else {
            EXPECT_EQ(v->typeInfo()->getType(), kItemCatalogue[row->id].type);
        }
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[row->id].classMask);
        EXPECT_TRUE(v->label().has_value());
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
        // No build may leave a protocol error on the host.
        EXPECT_TRUE(host.protocolErrors().empty());
    }
}

// Only the sensor lists, the nominal diameter, the private code, the
// troubleshooting selection and the language list read values; every other
// variable is the same whatever the device holds.
TEST_F(MakerVariables, FixedVariablesReadNothingAndNeverChange) {
    // These eleven variables are the ones allowed to read values. Every other row must make no
    // value read at all.
    const std::set<ItemId> reading = {trans1_sensor_measurement, trans1_sensor_type,  local_sensor_type_1,
                                      local_sensor_type_2,       trans1_sensor_config, local_sensor_config_1,
                                      local_sensor_config_2,     trans1_nominal_diameter, trans1_lock_private_code,
                                      phys_troubleshooting,      phys_hmi_language};
    std::map<ItemId, std::string> first;
    for (const VariableRow* row : familyRows()) {
        auto v = build(row->id);
        // A variable reads at least one value exactly when it is in the reading set.
        EXPECT_EQ(!reads().empty(), reading.count(row->id) == 1) << kItemCatalogue[row->id].name;
        // A description of each built variable is kept as a snapshot, to compare after the device
        // state changes.
        first[row->id] = test::describe(*v);
    }
    // Six values that various builders read are set to 3, so any fixed variable that depended on
    // them would now build differently.
    for (const char* name : {"phys_measid", "trans1_sensor_measurement", "trans1_lock_access_status",
                             "trans1_pipe_standard", "phys_troubleshooting", "phys_sw_rev_io_integer"})
        set(name, 3);
    // Each non-reading variable is rebuilt and must match its snapshot exactly.
    for (const VariableRow* row : familyRows())
        if (reading.count(row->id) == 0) {
            EXPECT_EQ(test::describe(*build(row->id)), first[row->id]) << kItemCatalogue[row->id].name;
        }
}

// ---------------------------------------------------------------------------
// Sensor type and configuration.

const ItemId kSensorTypes[] = {trans1_sensor_type, local_sensor_type_1, local_sensor_type_2};
const ItemId kSensorConfigs[] = {trans1_sensor_config, local_sensor_config_1, local_sensor_config_2};

// The sensor types offered without the optional entries 15, 13 and 14.
std::vector<int> sensorTypesFor(int model, int measurement) {
    if (model == 32) {
        switch (measurement) {
            case 1: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
            case 2: return {9};
            case 3: return {10, 11};
            case 4:
            case 5: return {12};
            default: return {};
        }
    }
    if (measurement == 1) return {0, 1, 2};
    if (measurement == 2) return {9};
    return {};
}

// Model 0 gets no configuration for any measurement. Model 16 has lists only for measurements 1
// and 2, and model 32 only for measurements 1 to 3.
std::vector<int> configurationsFor(int model, int measurement) {
    if (model == 32) {
        switch (measurement) {
            case 1: return {0, 1, 2, 3};
            case 2: return {4, 5};
            case 3: return {0, 2};
            default: return {};
        }
    }
    if (model == 16) {
        if (measurement == 1) return {0, 1, 2, 3};
        if (measurement == 2) return {4};
    }
    return {};
}

TEST_F(MakerVariables, SensorTypeListsOverModelsModesRevisionsAndAccess) {
    // The loops cover every combination of 3 models, 7 measurements, 3 revisions and 4 access
    // states, 252 in all. Each combination is checked on all three sensor-type variables.
    for (int model : {32, 16, 0})
        for (int measurement = 0; measurement <= 6; ++measurement)
            for (int revision : {20001, 20002, 0})
                for (int access = 0; access <= 3; ++access) {
                    set("phys_measid", model);
                    set("trans1_sensor_measurement", measurement);
                    set("phys_sw_rev_io_integer", revision);
                    set("trans1_lock_access_status", access);
                    std::vector<int> expected;
                    // Entry 15 comes first when the measurement is 1 and the revision is not
                    // 20001. Entry 13 (any model but 32 with access 3) and entry 14 (access 2)
                    // come last. For example, model 32, measurement 1, revision 20002 and access 2
                    // gives 15, 0 to 8, 14.
                    if (measurement == 1 && revision != 20001) expected.push_back(15);
                    for (int value : sensorTypesFor(model, measurement)) expected.push_back(value);
                    if (model != 32 && access == 3) expected.push_back(13);
                    if (access == 2) expected.push_back(14);
                    for (ItemId id : kSensorTypes) {
                        auto v = build(id);
                        EXPECT_EQ(values(*v), expected)
                            << kItemCatalogue[id].name << ": model " << model << ", measurement " << measurement
                            << ", revision " << revision << ", access " << access;
                        // This is only an upper bound on the reads: 9 for model 32 and 7
                        // otherwise, one fewer for local_sensor_type_2. The exact sequences are
                        // pinned in the next test but one.
                        std::size_t most = (model == 32 ? 9u : 7u) - (id == local_sensor_type_2 ? 1u : 0u);
                        EXPECT_LE(reads().size(), most) << kItemCatalogue[id].name;
                    }
                }
}

TEST_F(MakerVariables, SensorConfigurationListsOverModelsAndModes) {
    for (int model : {32, 16, 0})
        for (int measurement = 0; measurement <= 6; ++measurement) {
            set("phys_measid", model);
            set("trans1_sensor_measurement", measurement);
            for (ItemId id : kSensorConfigs) {
                auto v = build(id);
                EXPECT_EQ(values(*v), configurationsFor(model, measurement))
                    << kItemCatalogue[id].name << ": model " << model << ", measurement " << measurement;
                // The bool from the id comparison converts to 1 or 0, so local_sensor_config_2 is
                // allowed one read fewer.
                std::size_t most = (model == 32 ? 10u : model == 16 ? 5u : 3u) - (id == local_sensor_config_2);
                EXPECT_LE(reads().size(), most) << kItemCatalogue[id].name;
            }
        }
}

// Consecutive tests are not an else-chain: each reads afresh, and an `or`
// reads its second operand only when the first fails.
TEST_F(MakerVariables, SensorListsReadEachOperandAfreshInListOrder) {
    const std::string mode = "trans1_sensor_measurement", model = "phys_measid",
                      revision = "phys_sw_rev_io_integer", access = "trans1_lock_access_status";
    set("phys_measid", 32);
    set("trans1_sensor_measurement", 1);
    build(trans1_sensor_type);
    // With model 32 and measurement 1, trans1_sensor_type reads the mode, then the model, then the
    // mode again before the revision, four more modes, and the access last. A value just read is
    // read again for each later test.
    EXPECT_THAT(reads(), ElementsAre(mode, model, mode, revision, mode, mode, mode, mode, access));

    set("trans1_sensor_measurement", 4);
    // local_sensor_type_2 starts with the model rather than the mode and makes six reads.
    build(local_sensor_type_2);
    EXPECT_THAT(reads(), ElementsAre(model, mode, mode, mode, mode, access));

    set("phys_measid", 16);
    set("trans1_sensor_measurement", 2);
    build(local_sensor_type_1);
    // With model 16, the access status is read twice here, against once with model 32 above.
    EXPECT_THAT(reads(), ElementsAre(mode, model, mode, mode, access, access));

    set("phys_measid", 32);
    build(trans1_sensor_config);
    // The measurement is still 2 from the previous step. trans1_sensor_config makes ten reads, the
    // last of them the model.
    EXPECT_THAT(reads(), ElementsAre(mode, model, mode, mode, mode, mode, mode, mode, mode, model));

    set("trans1_sensor_measurement", 3);
    build(local_sensor_config_2);
    EXPECT_THAT(reads(), ElementsAre(model, mode, mode, mode, mode, mode, mode, mode, model));

    set("phys_measid", 16);
    set("trans1_sensor_measurement", 1);
    build(local_sensor_config_1);
    // With model 16 and measurement 1, the model is read twice in a row.
    EXPECT_THAT(reads(), ElementsAre(mode, model, model, mode, mode));
}

// Each case gives the default expected at measurement 1 and the one expected at measurements 2 and
// 0. For local_sensor_type_2 and local_sensor_config_2 the two are equal, so their default does
// not follow the mode.
TEST_F(MakerVariables, SensorDefaultsFollowTheModeExceptInTheOtherModesLocals) {
    struct Case {
        ItemId id;
        int clampOn;
        int otherwise;
    };
    const Case cases[] = {
        {trans1_sensor_type, 2, 14},  {local_sensor_type_1, 2, 14},  {local_sensor_type_2, 9, 9},
        {trans1_sensor_config, 0, 4}, {local_sensor_config_1, 0, 4}, {local_sensor_config_2, 4, 4},
    };
    set("phys_measid", 32);
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        for (int measurement : {1, 2, 0}) {
            set("trans1_sensor_measurement", measurement);
            auto v = build(c.id);
            EXPECT_EQ(intDefault(*v), measurement == 1 ? c.clampOn : c.otherwise) << "measurement " << measurement;
        }
    }
}

TEST_F(MakerVariables, SensorVariablesAttributes) {
    struct Case {
        ItemId id;
        enumDDVariableClassType flag;
        ddlong maxIndex;
        const char* label;
        const char* help;
        const char* action;
    };
    const char* type = "Sensor type  |de|Sensor Typ  |fr|Type de capteur  |it|Tipo sensore";
    const char* config =
        "Sensor configuration  |de|Aufnehmer Konfiguration  |fr|Configuration capteur  |it|Configurazione sensore";
    const Case cases[] = {
        {trans1_sensor_type, classFlag14, 0, type, "Sensor type", "meth_changed_sensor_type"},
        {local_sensor_type_1, classLocal, 0, type, "Sensor type", "meth_changed_sensor_type"},
        {local_sensor_type_2, classLocal, 15, type, "Sensor type", "meth_changed_sensor_type"},
        {trans1_sensor_config, classFlag14, 0, config, "Sensor configuration", "meth_changed_sensor_config"},
        {local_sensor_config_1, classLocal, 0, config, "Sensor configuration", "meth_changed_sensor_config"},
        {local_sensor_config_2, classLocal, 5, config, "Sensor configuration", "meth_changed_sensor_config"},
    };
    set("phys_measid", 32);
    set("trans1_sensor_measurement", 1);
    set("phys_sw_rev_io_integer", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        EXPECT_EQ(text(v->label()), c.label);
        EXPECT_EQ(text(v->help()), c.help);
        // Each of these variables carries exactly one class flag: classFlag14 for the trans1 items
        // and classLocal for the local ones.
        EXPECT_EQ(v->variableClass().onMask(), 1u << c.flag);
        EXPECT_EQ(v->typeInfo()->size(), std::optional<int>(1));
        // The maximum enumerator index is 0 for the trans1 items and for the first locals, 15 and
        // 5 for the second locals.
        EXPECT_EQ(v->typeInfo()->maxEnumIndex(), std::optional<ddlong>(c.maxIndex));
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
        // The same single method is attached as both post-edit and post-read action.
        EXPECT_THAT(actions(v->postEditActions()), ElementsAre(c.action));
        EXPECT_THAT(actions(v->postReadActions()), ElementsAre(c.action));
        for (const CDDEnumerator& e : v->typeInfo()->enumerators().entries()) EXPECT_EQ(text(e.help()), "");
    }
    auto type1 = build(trans1_sensor_type);
    // With measurement 1 and revision 0, entry 15 leads the list, so this is the description of
    // entry 15.
    EXPECT_EQ(descriptions(*type1).front(), "KVR-15");
    auto config1 = build(trans1_sensor_config);
    EXPECT_THAT(descriptions(*config1),
                ElementsAre("NO. traverse: 1|de|ANZ. Traverse: 1", "NO. traverse: 2|de|ANZ. Traverse: 2",
                            "NO. traverse: 3|de|ANZ. Traverse: 3", "NO. traverse: 4|de|ANZ. Traverse: 4"));
    set("phys_measid", 16);
    set("trans1_lock_access_status", 3);
    // Access 3 with model 16 puts entry 13 last. Access 2 below puts entry 14 last instead.
    EXPECT_EQ(descriptions(*build(local_sensor_type_1)).back(), "Simulation|de|Simulation");
    set("trans1_lock_access_status", 2);
    EXPECT_EQ(descriptions(*build(local_sensor_type_1)).back(),
              "Demonstration|de|Demonstration|fr|Demonstration|it|Demonstration");
}

TEST_F(MakerVariables, MeasurementListFollowsTheModel) {
    set("phys_measid", 32);
    auto v = build(trans1_sensor_measurement);
    // For model 32 the measurement list holds 0 to 5 and is built from a single read of the model.
    EXPECT_THAT(values(*v), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(reads(), ElementsAre("phys_measid"));
    EXPECT_EQ(descriptions(*v)[0], "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off");
    EXPECT_EQ(descriptions(*v)[3], "Sound velocity liquid|de|Schallgeschwindigkeit Flüssigkeit");
    EXPECT_EQ(intDefault(*v), 1);
    EXPECT_EQ(text(v->label()), "Measurement  |de|Messung  |fr|Measurement  |it|Misura");
    EXPECT_EQ(text(v->help()), "Measuring mode");
    EXPECT_THAT(actions(v->postEditActions()), ElementsAre("meth_changed_trans1_sensor_measurement"));
    // Post-edit actions are present, but post-read actions stay null.
    EXPECT_EQ(v->postReadActions(), nullptr);
    for (int model : {16, 0}) {
        set("phys_measid", model);
        // Any model other than 32 offers only measurements 1 and 2.
        EXPECT_THAT(values(*build(trans1_sensor_measurement)), ElementsAre(1, 2)) << model;
    }
}

TEST_F(MakerVariables, ZeroPointShowsNanosecondsAndKeepsTheHandling) {
    auto v = build(trans1_sensor_zero_point);
    const CDDType& t = *v->typeInfo();
    EXPECT_EQ(text(t.displayFormat()), "5.4f");
    EXPECT_EQ(text(t.editFormat()), "%G");
    EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
    EXPECT_FALSE(t.size().has_value());
    ASSERT_TRUE(t.defaultValue().has_value());
    EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Double);
    EXPECT_EQ(text(v->constantUnit()), "ns");
    // The build leaves read and write handling unset and reads no values.
    EXPECT_FALSE(v->readHandling().has_value());
    EXPECT_FALSE(v->writeHandling().has_value());
    EXPECT_THAT(actions(v->postEditActions()),
                ElementsAre("method_float_sync_trans1_zero_point_trans1_sensor_zero_point"));
    EXPECT_EQ(v->postReadActions(), nullptr);
    EXPECT_THAT(reads(), IsEmpty());
}

// ---------------------------------------------------------------------------
// Nominal diameter and pipe standard.

TEST_F(MakerVariables, NominalDiametersFollowThePipeStandardAsTheCheckDoes) {
    // Maps each pipe standard to the number of reads its build makes. std::map iterates by key, so
    // -1, which is not among the offered standards, is built first.
    const std::map<int, std::size_t> readsPerStandard = {{0, 16}, {1, 24}, {2, 31}, {3, 29}, {4, 36},
                                                         {5, 34}, {6, 36}, {7, 37}, {8, 40}, {9, 40},
                                                         {10, 40}, {11, 40}, {12, 40}, {-1, 32}};
    for (const auto& [standard, count] : readsPerStandard) {
        set("trans1_pipe_standard", standard);
        auto v = build(trans1_nominal_diameter);
        EXPECT_EQ(values(*v), nominal_diameter::allowedDiameterCodes(standard)) << "pipe standard " << standard;
        // Every code from -1 to 26 is listed exactly when nominal_diameter has a rule for it and
        // nominalDiameterAllowed accepts it for this standard.
        for (int code = -1; code <= 26; ++code) {
            bool listed = std::ranges::count(values(*v), code) == 1;
            EXPECT_EQ(listed, nominal_diameter::ruleOf(code) != nullptr && nominalDiameterAllowed(standard, code))
                << "pipe standard " << standard << ", diameter " << code;
        }
        EXPECT_EQ(reads().size(), count) << "pipe standard " << standard;
        // Every read is a read of the pipe standard. The count is cast to long to compare with the
        // type ranges::count returns.
        EXPECT_EQ(std::ranges::count(reads(), "trans1_pipe_standard"), static_cast<long>(count));
        // The default is 3 whatever the standard.
        EXPECT_EQ(intDefault(*v), 3);
    }
    set("trans1_pipe_standard", 0);
    auto all = build(trans1_nominal_diameter);
    // Standard 0 offers 22 diameters.
    ASSERT_EQ(values(*all).size(), 22u);
    EXPECT_EQ(descriptions(*all).front(), "DN50/2IN");
    EXPECT_EQ(descriptions(*all)[16], "DN1200/48IN");
    EXPECT_EQ(descriptions(*all).back(), "Others|de|Andere|fr|Autre|it|Altri");
    EXPECT_EQ(text(all->label()), "Nominal diameter  |de|Nennweite  |fr|Diametre nominal  |it|Diametro nomin.");
    EXPECT_EQ(text(all->help()), "Nominal diameter");
    EXPECT_EQ(all->typeInfo()->maxEnumIndex(), std::optional<ddlong>(0));
    EXPECT_EQ(all->writeHandling(), std::optional<bool>(true));
    EXPECT_EQ(all->postEditActions(), nullptr);
}

TEST_F(MakerVariables, PipeStandardOffersTwelveStandardsAndChecksTheDiameterAfterAnEdit) {
    auto v = build(trans1_pipe_standard);
    EXPECT_THAT(values(*v), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(descriptions(*v)[6], "ANSI SCH. 40");
    EXPECT_EQ(descriptions(*v)[11], "Others|de|Andere|fr|Autre|it|Altri");
    EXPECT_EQ(intDefault(*v), 0);
    EXPECT_EQ(text(v->label()), "Pipe standard  |de|Standardrohr  |fr|Pipe standard  |it|Tubo standard");
    EXPECT_THAT(actions(v->postEditActions()), ElementsAre("meth_set_trans1_nominal_diameter"));
    EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
    EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
    // The pipe standard's list is fixed, so its build reads nothing.
    EXPECT_THAT(reads(), IsEmpty());
}

// ---------------------------------------------------------------------------
// Access lock.

TEST_F(MakerVariables, AccessLockVariables) {
    struct Case {
        ItemId id;
        enumDDVariableType type;
        enumDDVariableClassType flag;
        const char* label;
        // When handling is true, the build must set both read and write handling to true. When it
        // is false, both must stay unset.
        bool handling;  // reset, then read and write; otherwise untouched
        const char* postEdit;
    };
    const char* access = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso";
    const char* status = "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso";
    const char* priv = "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato";
    const Case cases[] = {
        {trans1_lock_access_code, varTypeInteger, classFlag14, access, true, nullptr},
        {local_access_code, varTypeInteger, classLocal, access, true, "enter_access_code_PEA"},
        {trans1_lock_access_code_BACKUP, varTypeInteger, classLocal, access, true, nullptr},
        {trans1_lock_access_status, varTypeEnumerated, classLocal, status, true, nullptr},
        {trans1_lock_access_status_backup, varTypeEnumerated, classLocal, status, true, nullptr},
        {local_lock_private_code, varTypeInteger, classLocal, priv, false, "enter_private_code_PEA"},
        {trans1_lock_private_code, varTypeInteger, classFlag14, priv, true, "enter_private_code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(text(v->label()), c.label);
        // The help must equal the English part of the label, the text before "  |de|". If the
        // marker were missing, find would return npos and substr would keep the whole label.
        EXPECT_EQ(text(v->help()), std::string(c.label).substr(0, std::string(c.label).find("  |de|")));
        EXPECT_EQ(v->variableClass().onMask(), 1u << c.flag);
        EXPECT_EQ(t.getType(), c.type);
        if (c.type == varTypeInteger) {
            EXPECT_EQ(t.size(), std::optional<int>(2));
            EXPECT_EQ(text(t.displayFormat()), "%d");
            EXPECT_EQ(text(t.editFormat()), "%d");
            EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
            // The private code's default depends on the model and is checked in its own test.
            if (c.id != trans1_lock_private_code) {
                EXPECT_EQ(intDefault(*v), 0);
            }
        } else {
            EXPECT_EQ(t.size(), std::optional<int>(1));
            EXPECT_EQ(t.maxEnumIndex(), std::optional<ddlong>(0));
            EXPECT_EQ(intDefault(*v), 1);
            EXPECT_THAT(values(*v), ElementsAre(0, 1, 2, 3));
            EXPECT_THAT(descriptions(*v),
                        ElementsAre("Locked  |de|Verriegelt  |fr|Verrouillé  |it|Bloccato",
                                    "Access customer  |de|Zugriff Kunde  |fr|Accès client  |it|Accesso cliente",
                                    "Access service  |de|Zugriff Service  |fr|Accès service  |it|Accesso servizio",
                                    "Access administrator"));
        }
        if (c.handling) {
            EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
            EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
        } else {
            EXPECT_FALSE(v->readHandling().has_value());
            EXPECT_FALSE(v->writeHandling().has_value());
        }
        if (c.postEdit != nullptr) {
            EXPECT_THAT(actions(v->postEditActions()), ElementsAre(c.postEdit));
        } else {
            EXPECT_EQ(v->postEditActions(), nullptr);
        }
        EXPECT_EQ(v->postReadActions(), nullptr);
        // The private code reads the model, so its reads are checked in its own test as well.
        if (c.id != trans1_lock_private_code) {
            EXPECT_THAT(reads(), IsEmpty());
        }
    }
}

// The factory private codes stay out of every message: the comparison is made
// without streaming the value.
constexpr int kFactoryCodeOfModel16 = 47;
constexpr int kFactoryCodeOfOtherModels = 58;

// Returns a bool, so a failed check prints no default value in the test output.
bool defaultIsInt(const CDDVariable& v, int expected) {
    const auto& d = v.typeInfo()->defaultValue();
    return d.has_value() && d->kind() == VariantKind::Int && d->getInt() == expected;
}

TEST_F(MakerVariables, PrivateCodeDefaultIsTheFactoryCodeOfTheModel) {
    struct Case {
        std::optional<int> model;
        bool model16;
    };
    // The last case stores the text "16" for the model. It cannot equal the integer 16, so the
    // build falls to the code of other models.
    const Case cases[] = {{16, true}, {32, false}, {0, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        if (c.model)
            set("phys_measid", *c.model);
        else
            host.setValue("phys_measid", CDDCommonVariant("16"));  // a text never equals 16
        auto v = build(trans1_lock_private_code);
        EXPECT_TRUE(defaultIsInt(*v, c.model16 ? kFactoryCodeOfModel16 : kFactoryCodeOfOtherModels))
            << "model " << (c.model ? std::to_string(*c.model) : "text");
        // Every case reads the model exactly once.
        EXPECT_THAT(reads(), ElementsAre("phys_measid"));
    }
}

// ---------------------------------------------------------------------------
// Write-lock copies, totalizer overflow and abort flag.

TEST_F(MakerVariables, WriteLockCopiesDifferOnlyInTheirClass) {
    auto backup = build(phys_write_locking_BACKUP);
    auto diagnostic = build(phys_write_locking_DIAGNOSTIC);
    for (const CDDVariable* v : {backup.get(), diagnostic.get()}) {
        EXPECT_THAT(values(*v), ElementsAre(2457, 0));
        EXPECT_THAT(descriptions(*v), ElementsAre("Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off",
                                                  "On  |de|Ein  |fr|Activé  |it|Attivato"));
        EXPECT_EQ(intDefault(*v), 2457);
        EXPECT_EQ(v->typeInfo()->maxEnumIndex(), std::optional<ddlong>(0));
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
        const std::string help = text(v->help());
        // The help is measured in characters, not bytes, since its non-ASCII letters take more
        // than one byte each.
        EXPECT_EQ(characters(help), 561u);
        EXPECT_TRUE(help.starts_with("Storage location for a password used by the host software to check   "
                                     "if the device parameters are accessible.  |de|Speicherstelle"));
        EXPECT_TRUE(help.ends_with("|es|Posición de memoria para una contraseña destinada al host; sirve   "
                                   "para verificar los derechos de acceso. "));
    }
    // The two copies differ only in their class flag: classLocal for the backup and
    // classDiagnostic for the diagnostic copy.
    EXPECT_EQ(backup->variableClass().onMask(), 1u << classLocal);
    EXPECT_EQ(diagnostic->variableClass().onMask(), 1u << classDiagnostic);
    EXPECT_EQ(text(backup->label()), text(diagnostic->label()));
}

TEST_F(MakerVariables, OverflowAndAbortFlagLeaveTheHandlingAlone) {
    auto overflow = build(func11_TOT_overflow);
    EXPECT_EQ(text(overflow->label()), "Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata");
    EXPECT_EQ(text(overflow->help()), "Overflow");
    EXPECT_EQ(text(overflow->constantUnit()), "E7");
    EXPECT_EQ(overflow->typeInfo()->size(), std::optional<int>(2));
    EXPECT_EQ(intDefault(*overflow), 0);

    auto abort = build(local_abort);
    EXPECT_EQ(text(abort->label()), "ABORT");
    EXPECT_FALSE(abort->help().has_value());
    EXPECT_EQ(abort->variableClass().onMask(), 1u << classLocal);
    EXPECT_EQ(abort->typeInfo()->size(), std::optional<int>(1));
    EXPECT_EQ(intDefault(*abort), 0);
    // Neither variable gets read or write handling from the build.
    for (const CDDVariable* v : {overflow.get(), abort.get()}) {
        EXPECT_FALSE(v->readHandling().has_value());
        EXPECT_FALSE(v->writeHandling().has_value());
    }
}

// ---------------------------------------------------------------------------
// Stored-value displays and simulation.

TEST_F(MakerVariables, StoredValuesAndSimulationValues) {
    // The three stored-value displays share one shape: readable but not writable, bounded from 0.0
    // to 9999.0, with no default.
    for (ItemId id : {trans1_disp_sound_velo_pipe, trans1_disp_wall_thickness, trans1_disp_sound_velo_liquid}) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = build(id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(v->variableClass().onMask(), (1u << classDynamic) | (1u << classFlag14));
        EXPECT_EQ(text(t.displayFormat()), "5.4f");
        EXPECT_EQ(text(t.editFormat()), "%G");
        EXPECT_EQ(t.maxRangeNo(), std::optional<int>(0));
        ASSERT_EQ(t.minValues().count(0), 1u);
        ASSERT_EQ(t.maxValues().count(0), 1u);
        EXPECT_EQ(t.minValues().at(0).kind(), VariantKind::Double);
        EXPECT_EQ(t.minValues().at(0).getDouble(), 0.0);
        EXPECT_EQ(t.maxValues().at(0).getDouble(), 9999.0);
        EXPECT_FALSE(t.defaultValue().has_value());
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(false));
    }
    auto sim = build(trans1_sim_value);
    auto flow = build(trans1_sim_value_flow);
    // The two descriptions are compared from the first "label" key onward, so the two simulation
    // values must be alike in everything from the label on. Whatever comes before that key may
    // differ.
    EXPECT_EQ(test::describe(*sim).substr(test::describe(*sim).find("\"label\"")), test::describe(*flow).substr(test::describe(*flow).find("\"label\"")));
    const CDDType& t = *sim->typeInfo();
    EXPECT_EQ(text(t.displayFormat()), "7.6f");
    EXPECT_EQ(text(t.editFormat()), "7.6f");
    EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
    EXPECT_FALSE(t.defaultValue().has_value());
    EXPECT_EQ(sim->writeHandling(), std::optional<bool>(true));

    auto measurand = build(trans1_sim_measurand);
    // The simulated measurand offers 0, 1 and 3, with no 2.
    EXPECT_THAT(values(*measurand), ElementsAre(0, 1, 3));
    EXPECT_EQ(intDefault(*measurand), 0);
}

// ---------------------------------------------------------------------------
// Identification.

TEST_F(MakerVariables, ModuleTextsDefaultsAndHandling) {
    struct Case {
        ItemId id;
        const char* defaultText;
        bool write;
    };
    // Most defaults are a single blank. Each case also says whether write handling must come out
    // true or false.
    const Case cases[] = {
        {phys_sw_rev_io, "V2.00.01", false},  {phys_serial_num, " ", true},      {phys_sensor_type, " ", true},
        {phys_hw_rev_sensor, " ", true},      {phys_hw_ident_sensor, " ", false}, {phys_prod_num_sensor, " ", false},
        {phys_sw_rev_kb_mem, " ", true},      {phys_hw_rev_amp, " ", true},      {phys_hw_ident_amp, " ", true},
        {phys_sw_rev_amp, "V1.01.00", true},  {phys_sw_ident_amp, " ", true},    {phys_prod_num_amp, " ", true},
        {phys_hw_rev_io, " ", true},          {phys_hw_ident_io, " ", false},    {phys_sw_ident_io, " ", false},
        {phys_prod_num_io, " ", false},       {phys_sw_rev_kc_mem, " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(t.size(), std::optional<int>(16));
        ASSERT_TRUE(t.defaultValue().has_value());
        EXPECT_EQ(t.defaultValue()->kind(), VariantKind::String);
        EXPECT_EQ(t.defaultValue()->getString().str(), c.defaultText);
        EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(c.write));
        // Of these module texts, only phys_sw_rev_io has post-read actions.
        EXPECT_EQ(v->postReadActions() != nullptr, c.id == phys_sw_rev_io);
    }
    EXPECT_THAT(actions(build(phys_sw_rev_io)->postReadActions()), ElementsAre("convertphys_sw_rev_io2integer"));
    EXPECT_EQ(text(build(phys_serial_num)->help()), "Series number");
}

TEST_F(MakerVariables, DeviceModelBusAddressIoTypeAndRevisionNumber) {
    auto model = build(phys_measid);
    EXPECT_THAT(values(*model), ElementsAre(16, 32));
    EXPECT_THAT(descriptions(*model), ElementsAre("Tarsival 61", "Tarsival 66"));
    EXPECT_EQ(intDefault(*model), 16);
    EXPECT_EQ(text(model->help()), "");
    EXPECT_EQ(model->writeHandling(), std::optional<bool>(false));

    auto address = build(phys_dev_bus_addr);
    const CDDType& t = *address->typeInfo();
    EXPECT_EQ(text(t.displayFormat()), "%u");
    EXPECT_EQ(t.maxRangeNo(), std::optional<int>(0));
    // The bus address defaults to 126, its own maximum. Its bounds are Int, not Double.
    EXPECT_EQ(intDefault(*address), 126);
    EXPECT_EQ(t.minValues().at(0).kind(), VariantKind::Int);
    EXPECT_EQ(t.minValues().at(0).getInt(), 0);
    EXPECT_EQ(t.maxValues().at(0).getInt(), 126);

    auto io = build(phys_io_type);
    EXPECT_THAT(values(*io), ElementsAre(0, 1, 2));
    EXPECT_EQ(descriptions(*io)[0], "unknown  |de|unbekannt");
    EXPECT_EQ(intDefault(*io), 0);

    auto revision = build(phys_sw_rev_io_integer);
    // The revision number's label is present but empty, while its help is absent.
    EXPECT_EQ(text(revision->label()), "");
    EXPECT_FALSE(revision->help().has_value());
    EXPECT_EQ(revision->typeInfo()->size(), std::optional<int>(4));
    EXPECT_FALSE(revision->typeInfo()->defaultValue().has_value());
    EXPECT_EQ(revision->typeInfo()->maxRangeNo(), std::optional<int>(-1));
    EXPECT_EQ(revision->readHandling(), std::optional<bool>(true));
}

// ---------------------------------------------------------------------------
// System condition, troubleshooting and operating hours.

TEST_F(MakerVariables, SystemConditionsShareTheirListAndHelp) {
    auto actual = build(phys_actual_error_code);
    auto previous = build(phys_prev_sys_cond);
    EXPECT_EQ(text(actual->label()), "Actual system condition  |de|Aktueller Systemzustand");
    EXPECT_EQ(text(previous->label()), "Prev.Sys.Cond.  |de|Alter Systemzustand");
    EXPECT_EQ(text(actual->help()), text(previous->help()));
    EXPECT_EQ(descriptions(*actual), descriptions(*previous));
    // The current and previous conditions share one enumerator list in every value and
    // description. Only their labels differ.
    EXPECT_EQ(values(*actual), values(*previous));

    const std::vector<int> list = values(*actual);
    ASSERT_EQ(list.size(), 59u);
    EXPECT_TRUE(std::ranges::is_sorted(list));
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(list.back(), 108);
    // There are 59 values, sorted from 0 to 108, and each of these eleven numbers is absent.
    for (int absent : {2, 6, 7, 16, 23, 42, 58, 80, 98, 100, 102}) EXPECT_EQ(std::ranges::count(list, absent), 0);

    int coded = 0;
    for (const CDDEnumerator& e : actual->typeInfo()->enumerators().entries()) {
        const std::string d = text(e.description()), h = text(e.help());
        SCOPED_TRACE(d);
        // A coded description starts with "E", has a colon at index 4, and repeats its
        // four-character code after "  |de|". Its help is empty only for value 0 and otherwise
        // starts with the same five characters, for example "E261:". An uncoded description has no
        // language separator and an empty help.
        if (d.size() > 5 && d[0] == 'E' && d[4] == ':') {
            ++coded;
            const std::string english = d.substr(0, d.find("  |de|"));
            EXPECT_NE(d.find("  |de|" + d.substr(0, 4)), std::string::npos);
            EXPECT_EQ(h.empty(), e.getValue() == 0);
            if (e.getValue() != 0) {
                EXPECT_EQ(h.substr(0, 5), d.substr(0, 5));
            }
        } else {
            EXPECT_EQ(d.find('|'), std::string::npos);
            EXPECT_EQ(h, "");
        }
    }
    // 38 of the 59 entries are coded, so 21 are plain.
    EXPECT_EQ(coded, 38);

    // Looks an entry up by its value. An empty pair comes back when the value is not listed.
    auto entry = [&](int value) {
        for (const CDDEnumerator& e : actual->typeInfo()->enumerators().entries())
            if (e.getValue() == value) return std::make_pair(text(e.description()), text(e.help()));
        return std::make_pair(std::string(), std::string());
    };
    EXPECT_EQ(entry(0).first, "E000: System Ok  |de|E000: System Ok");
    EXPECT_EQ(entry(3).first, "Sensor Mem");
    EXPECT_EQ(entry(106).first, "E604: Positive zero return active CH1&2 (S)  |de|E604: Positive zero return active CH2&2 (S)");
    EXPECT_EQ(entry(108).first,
              "E695: Simulation of measuring CH2 active (S)  |de|E695: Simulation of measuring CH2 active (S).");
    EXPECT_EQ(entry(1).second,
              "E691: Simulation of response to error(S).\n  Cause: System error. Simulation of response to error is "
              "active.\n  Remedy: Switch off the simulation: -Local operation:\n  SIMULATION SYSTEM --> SIM. FAILSAFE");
    EXPECT_EQ(entry(24).second,
              "E261: Communication failure (S).  Cause: System error. Communication error. No data reception between  "
              "amplifier and I/O board or faulty internal data transfer.  Remedy: Check whether the electronics boards "
              "are correctly inserted in their holders.");

    EXPECT_EQ(actual->variableClass().onMask(), (1u << classDynamic) | (1u << classFlag14));
    EXPECT_EQ(actual->typeInfo()->size(), std::optional<int>(2));
    EXPECT_EQ(intDefault(*actual), 0);
    EXPECT_EQ(actual->readHandling(), std::optional<bool>(true));
    EXPECT_EQ(actual->writeHandling(), std::optional<bool>(false));
}

TEST_F(MakerVariables, SystemConditionHelpListsEveryMessageInCodeOrder) {
    const std::string help = text(build(phys_actual_error_code)->help());
    EXPECT_TRUE(help.starts_with(
        "E000: System Ok\n\n  E001: ROM / RAM failure (S).\n  Cause: System error. ROM / RAM error. Error when "
        "accessing the program\n  memory (ROM) or random access memory (RAM) of the processor.\n  Remedy: Replace "
        "the amplifier board.\n\n  E011: "));
    EXPECT_EQ(help.find('|'), std::string::npos) << "English only";
    std::vector<std::string> codes;
    // Each message after the first begins with "\n\n  E". Skipping two newlines and two blanks
    // lands on the code, so substr(at + 4, 4) yields codes such as "E011". E000 opens the text
    // without that prefix, so the list starts at E001.
    for (std::size_t at = help.find("\n\n  E"); at != std::string::npos; at = help.find("\n\n  E", at + 1))
        codes.push_back(help.substr(at + 4, 4));
    EXPECT_THAT(codes, ElementsAre("E001", "E011", "E012", "E041", "E042", "E051", "E061", "E081", "E082", "E083",
                                   "E084", "E085", "E086", "E111", "E121", "E205", "E206", "E261", "E391", "E392",
                                   "E393", "E491", "E492", "E493", "E501", "E591", "E592", "E593", "E601", "E602",
                                   "E603", "E604", "E691", "E692", "E694", "E695", "E731", "E743", "E744"));
    // Each entry is checked whole together with the start of the next code, which pins both the
    // text and its place in the order.
    for (const char* entry :
         {"\n\n  E121: SW. Compatibility AMP-I/O Modul(S).\n  Cause: System error. Due to different software versions, "
          "I/O board and  amplifier board are only partially compatible (possibly restricted functionality).\n  "
          "Remedy: Replace module with lower software version.\n\n  E205",
          "\n\n  E692: Simulation of measuring active (S).\n  Cause: System error. Simulation of volume flow active.\n  "
          "Remedy: Switch off the simulation: -Local operation:\n  SIMULATION SYSTEM --> SIM. MEASURAND\n\n  E694"})
        EXPECT_NE(help.find(entry), std::string::npos) << entry;
}

TEST_F(MakerVariables, TroubleshootingOffersCancelAndTheCurrentEntryAfter23Reads) {
    struct Case {
        std::optional<int> value;
        std::vector<int> expected;
    };
    // A value from 1 to 23 is offered after Cancel, 0. The values 0, 24, 255 and -1 leave Cancel
    // alone, so 0 is not listed twice.
    const Case cases[] = {{0, {0}}, {1, {0, 1}}, {12, {0, 12}}, {23, {0, 23}}, {24, {0}}, {255, {0}}, {-1, {0}}};
    for (const Case& c : cases) {
        set("phys_troubleshooting", *c.value);
        auto v = build(phys_troubleshooting);
        EXPECT_EQ(values(*v), c.expected) << *c.value;
        // Every build reads the troubleshooting value 23 times, whatever its value, even when it
        // matched early.
        EXPECT_EQ(reads(), std::vector<std::string>(23, "phys_troubleshooting")) << *c.value;
    }
    set("phys_troubleshooting", 23);
    auto v = build(phys_troubleshooting);
    EXPECT_THAT(descriptions(*v), ElementsAre("Cancel  |de|Abbrechen", "Filter parameter  |de|Filterparameter"));
    EXPECT_EQ(text(v->label()), "Troubleshooting  |de|Fehlerbehebung");
    EXPECT_EQ(text(v->help()), "Troubleshooting");
    // Troubleshooting carries classFlag2 as its only class flag.
    EXPECT_EQ(v->variableClass().onMask(), 1u << classFlag2);
    EXPECT_EQ(v->typeInfo()->size(), std::optional<int>(1));
    EXPECT_EQ(intDefault(*v), 0);
    EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
}

TEST_F(MakerVariables, OperationHoursInHours) {
    auto v = build(phys_operation_hours);
    const CDDType& t = *v->typeInfo();
    EXPECT_EQ(text(v->help()), "phys_operation_hours_Help");
    EXPECT_EQ(text(t.displayFormat()), "7.6f");
    EXPECT_EQ(text(t.editFormat()), "%G");
    EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
    EXPECT_FALSE(t.size().has_value());
    EXPECT_FALSE(t.defaultValue().has_value());
    EXPECT_EQ(text(v->constantUnit()), "h");
    EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
    // Operating hours can be read but not written.
    EXPECT_EQ(v->writeHandling(), std::optional<bool>(false));
}

// ---------------------------------------------------------------------------
// Local display.

TEST_F(MakerVariables, LanguageListFollowsTheModel) {
    set("phys_measid", 16);
    auto few = build(phys_hmi_language);
    // Model 16 offers six languages, among them 11. Model 32 offers all twelve, 0 to 11.
    EXPECT_THAT(values(*few), ElementsAre(0, 1, 2, 3, 4, 11));
    EXPECT_THAT(reads(), ElementsAre("phys_measid"));
    EXPECT_EQ(descriptions(*few).back(), "Japanese");
    set("phys_measid", 32);
    auto all = build(phys_hmi_language);
    EXPECT_THAT(values(*all), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(descriptions(*all)[10], "Bahasa  Indonesia");
    EXPECT_EQ(intDefault(*all), 0);
    EXPECT_EQ(all->writeHandling(), std::optional<bool>(true));
}

TEST_F(MakerVariables, DisplayLinesFormatAndSettings) {
    auto line1 = build(phys_hmi_assign_line_1);
    auto line2 = build(phys_hmi_assign_line_2);
    EXPECT_THAT(values(*line1), ElementsAre(0, 1, 2, 5, 9, 18, 20, 21, 22, 30, 31));
    EXPECT_THAT(values(*line2), ElementsAre(0, 1, 2, 5, 9, 12, 13, 14, 16, 18, 20, 21, 22, 30, 31, 37));
    EXPECT_EQ(intDefault(*line1), 1);
    EXPECT_EQ(intDefault(*line2), 31);
    auto format = build(phys_hmi_format);
    EXPECT_THAT(descriptions(*format), ElementsAre("XXXXX .", "XXXX . X", "XXX . XX", "XX . XXX", "X . XXXX"));
    EXPECT_EQ(intDefault(*format), 4);

    struct Setting {
        ItemId id;
        double minimum;
        double defaultValue;
        const char* unit;
    };
    // Damping and contrast share their formats and a maximum of 100.0, but differ in minimum,
    // default and unit.
    for (const Setting& s : {Setting{phys_hmi_damping, 0.0, 1.0, "s"}, Setting{phys_hmi_lcd_contrast, 10.0, 50.0, "%"}}) {
        SCOPED_TRACE(kItemCatalogue[s.id].name);
        auto v = build(s.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(text(t.displayFormat()), "3.0f");
        EXPECT_EQ(text(t.editFormat()), "%G");
        EXPECT_EQ(t.maxRangeNo(), std::optional<int>(0));
        EXPECT_EQ(t.minValues().at(0).getDouble(), s.minimum);
        EXPECT_EQ(t.maxValues().at(0).getDouble(), 100.0);
        ASSERT_TRUE(t.defaultValue().has_value());
        EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Double);
        EXPECT_EQ(t.defaultValue()->getDouble(), s.defaultValue);
        EXPECT_EQ(text(v->constantUnit()), s.unit);
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(true));
    }

    // The 100 percent value has no default and no unit, and the build leaves its handling unset.
    auto hundred = build(phys_hmi_100pc_value);
    EXPECT_EQ(text(hundred->typeInfo()->displayFormat()), "5.4f");
    EXPECT_EQ(text(hundred->typeInfo()->editFormat()), "%G");
    EXPECT_EQ(hundred->typeInfo()->maxRangeNo(), std::optional<int>(-1));
    EXPECT_FALSE(hundred->typeInfo()->defaultValue().has_value());
    EXPECT_FALSE(hundred->constantUnit().has_value());
    EXPECT_FALSE(hundred->readHandling().has_value());
    EXPECT_FALSE(hundred->writeHandling().has_value());
}

TEST_F(MakerVariables, SixUntitledBytes) {
    // Every id in this range is checked to be a one-byte integer with an empty label, no help, no
    // default and no handling.
    for (ItemId id = id_phys_software_rev; id <= phys_hmi_mult_100pc_value_info; ++id) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = build(id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(text(v->label()), "");
        EXPECT_FALSE(v->help().has_value());
        EXPECT_EQ(t.getType(), varTypeInteger);
        EXPECT_EQ(t.size(), std::optional<int>(1));
        EXPECT_EQ(text(t.displayFormat()), "%d");
        EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
        EXPECT_FALSE(t.defaultValue().has_value());
        EXPECT_FALSE(v->readHandling().has_value());
        EXPECT_FALSE(v->writeHandling().has_value());
    }
}

// ---------------------------------------------------------------------------
// A host that delivers no values: every comparison fails, so the else
// branches and the lists without their conditional entries apply.

TEST(MakerVariablesWithoutValues, ElseBranchesApplyAndEveryVariableIsBuilt) {
    // Builds every row against a host that delivers no values. The context passed is null.
    test::NullValueHost nullHost;
    CAttributeCalculation calc;
    calc.attach(&nullHost);
    calc.defineItems();
    // Each built variable is kept by id so that the checks below can pick individual results.
    std::map<ItemId, std::unique_ptr<CDDVariable>> built;
    for (const VariableRow* row : familyRows()) {
        auto v = std::make_unique<CDDVariable>(*calc.definition(row->id));
        EXPECT_EQ(calc.calculateAttributes5(nullptr, v.get()), v.get());
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true)) << kItemCatalogue[row->id].name;
        built[row->id] = std::move(v);
    }
    // Reads were still attempted although none delivered a value.
    EXPECT_GT(nullHost.valueReads(), 0);
    EXPECT_THAT(values(*built[trans1_sensor_measurement]), ElementsAre(1, 2));
    for (ItemId id : kSensorTypes) EXPECT_THAT(values(*built[id]), IsEmpty());
    for (ItemId id : kSensorConfigs) EXPECT_THAT(values(*built[id]), IsEmpty());
    // Without values, trans1_sensor_type gets 14 and local_sensor_config_1 gets 4, the defaults
    // used when the measurement is not 1.
    EXPECT_EQ(intDefault(*built[trans1_sensor_type]), 14);
    EXPECT_EQ(intDefault(*built[local_sensor_config_1]), 4);
    // Without a pipe standard, the nominal diameter offers these ten codes.
    EXPECT_THAT(values(*built[trans1_nominal_diameter]), ElementsAre(3, 4, 5, 6, 7, 8, 9, 11, 12, 24));
    // With no model delivered, the private code takes the code of other models.
    EXPECT_TRUE(defaultIsInt(*built[trans1_lock_private_code], kFactoryCodeOfOtherModels));
    EXPECT_THAT(values(*built[phys_troubleshooting]), ElementsAre(0));
    EXPECT_THAT(values(*built[phys_hmi_language]), ElementsAre(0, 1, 2, 3, 4, 11));

    // No server at all: the same answers, and nothing is asked.
    nullHost.noServer = true;
    const int readsBefore = nullHost.valueReads();
    CDDVariable v(*calc.definition(trans1_nominal_diameter));
    calc.calculateAttributes5(nullptr, &v);
    EXPECT_EQ(values(v).size(), 10u);
    EXPECT_EQ(nullHost.valueReads(), readsBefore);
}

}  // namespace
