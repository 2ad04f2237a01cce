// The variables of the physical block and the identification items as the
// host reads them back after a build.
#include <gtest/gtest.h>

#include <cstdint>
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

namespace {

using namespace item;

// Finds a family by linear search over families(). On a miss it records a nonfatal failure and
// returns a reference to one static default Family, so the caller still gets an object and the
// test goes on.
const Family& familyNamed(std::string_view name) {
    for (const Family& family : families())
        if (name == family.name) return family;
    ADD_FAILURE() << "no family " << name;
    static const Family none;
    return none;
}

std::string text(const std::optional<CStrPP>& t) { return t ? t->str() : std::string("<none>"); }

// Fixture holding a reference host and a calculation wired to each other. Each test builds
// variables from the skeletons registered with the host.
class PhysicalBlockVariables : public ::testing::Test {
protected:
    // Host and calculation are linked both ways before defineItems runs. clearCalls then empties
    // the call record, so later checks such as BuildersMakeNoHostCall see only calls made by
    // builds.
    void SetUp() override {
        host.bindCalculation(&calc);
        calc.attach(&host);
        calc.defineItems();
        host.clearCalls();
    }

    // A copy of the item's registered skeleton, built as the host asks for it.
    std::unique_ptr<CDDVariable> build(ItemId id) {
        // Looks up the skeleton registered for the id. On a miss the test fails nonfatally and
        // receives a variable made from a default definition instead of a null pointer.
        const CDDObject* skeleton = host.registered(id);
        EXPECT_NE(skeleton, nullptr) << "ItemId " << id;
        if (skeleton == nullptr) return std::make_unique<CDDVariable>(CDDDefinition());
        // Cloning leaves the registered skeleton untouched, so each build starts from the same
        // state. dynamic_cast yields null if the clone is not a variable.
        std::unique_ptr<CDDVariable> variable(dynamic_cast<CDDVariable*>(skeleton->clone()));
        // calculateAttributes5 fills the given variable in place and must return that same
        // pointer.
        EXPECT_EQ(calc.calculateAttributes5(host.context(), variable.get()), variable.get());
        return variable;
    }

    // Concatenates the row ids of four families in order, keeping duplicates so the first test can
    // detect an id listed twice.
    static std::vector<ItemId> familyIds() {
        std::vector<ItemId> ids;
        for (const char* name : {"identification", "physical block", "physical block diagnosis", "manufacturers"})
            for (const VariableRow& row : familyNamed(name).variables) ids.push_back(row.id);
        return ids;
    }

    dtmhost::ReferenceHost host;
    CAttributeCalculation calc;
};

// Enumerator values in stored order, so comparisons check the order of the rows as well as their
// contents.
std::vector<ddlong> values(const CDDType& type) {
    std::vector<ddlong> out;
    for (const CDDEnumerator& e : type.enumerators().entries()) out.push_back(e.getValue());
    return out;
}

// Bit-enumerator masks in stored order, the counterpart of values for bit enumerations.
std::vector<ddlong> masks(const CDDType& type) {
    std::vector<ddlong> out;
    for (const CDDBitEnumerator& e : type.bitEnumerators().entries()) out.push_back(e.getMask());
    return out;
}

// ---------------------------------------------------------------------------
// The rows as a whole.

TEST_F(PhysicalBlockVariables, RowsCoverTheIdentificationAndPhysicalBlockVariables) {
    // Row counts per family, 54 in all. The id check below must match them.
    EXPECT_EQ(familyNamed("identification").variables.size(), 12u);
    EXPECT_EQ(familyNamed("physical block").variables.size(), 39u);
    EXPECT_EQ(familyNamed("physical block diagnosis").variables.size(), 2u);
    EXPECT_EQ(familyNamed("manufacturers").variables.size(), 1u);

    // Twelve identification ids are listed by number, and the physical block ids form one
    // contiguous range, to which phys_software_rev_integer is added.
    std::set<ItemId> expected = {1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 16, phys_software_rev_integer};
    for (ItemId id = phys_blk_reserve; id <= phys_hw_write_protection; ++id) expected.insert(id);
    const std::vector<ItemId> ids = familyIds();
    EXPECT_EQ(std::set<ItemId>(ids.begin(), ids.end()), expected);
    // A set drops duplicates, so equal sets with unequal sizes mean some ItemId has two rows.
    EXPECT_EQ(ids.size(), expected.size()) << "an ItemId has two rows";
}

// The type code and the final class flags of every row are those the
// catalogue gives the variable's skeleton.
TEST_F(PhysicalBlockVariables, EveryVariableMatchesItsCatalogueEntry) {
    // For each id, the built variable's type code and final class mask must equal its
    // kItemCatalogue entry. A size, a label and attributesAvailable set to true must also be
    // present.
    for (ItemId id : familyIds()) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        auto v = build(id);
        ASSERT_NE(v->typeInfo(), nullptr);
        EXPECT_EQ(v->typeInfo()->getType(), kItemCatalogue[id].type);
        EXPECT_EQ(v->variableClass().onMask(), kItemCatalogue[id].classMask);
        EXPECT_TRUE(v->typeInfo()->size().has_value());
        EXPECT_TRUE(v->label().has_value());
        EXPECT_EQ(v->attributesAvailable(), std::optional<bool>(true));
    }
}

// ---------------------------------------------------------------------------
// Identification items.

TEST_F(PhysicalBlockVariables, IdentificationItemsHaveTheEmptyLabelNoHelpAndTheirValues) {
    // One identification item: its type code, byte size, optional integer default, enumerator
    // descriptions in order, and whether its handling is set.
    struct Case {
        ItemId id;
        enumDDVariableType type;
        int size;
        std::optional<int> defaultValue;
        std::vector<std::string> descriptions;
        bool read;  // reset, then read; otherwise no handling call
    };
    // Only MGX_device_man_id has a default, 17, the same code phys_device_man_id defaults to. The
    // four items marked true get read handling true and write handling false. The rest leave both
    // unset.
    const Case cases[] = {
        {MGX_phys_device_man_id, varTypeInteger, 2, {}, {}, true},
        {MGX_device_man_id, varTypeInteger, 2, 17, {}, false},
        {MGX_phys_device_id, varTypeString, 16, {}, {}, true},
        {MGX_DD_device_id, varTypeEnumerated, 1, {}, {"TARSIVAL 61 PBUS"}, false},
        {MGX_phys_software_rev, varTypeString, 16, {}, {}, true},
        {MGX_software_rev, varTypeEnumerated, 1, {},
         {"20001 PBUS      ", "20100 PBUS      ", "20200 PBUS      ", "20202 PBUS      "}, false},
        {MGX_dummy_8bit, varTypeUnsigned, 1, {}, {}, false},
        {MGX_dummy_16bit, varTypeUnsigned, 2, {}, {}, false},
        {MGX_dummy_32bit, varTypeUnsigned, 4, {}, {}, false},
        {MGX_phys_profile_rev, varTypeInteger, 2, {}, {}, true},
        {MGX_profile_rev, varTypeEnumerated, 2, {}, {"3.0"}, false},
        {MGX_ident_number, varTypeEnumerated, 2, {}, {"Tarsival Flow / 61 / PA / V2.00.01...V2.02.00"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        // Every identification label is present but empty, while help is absent altogether.
        EXPECT_EQ(text(v->label()), "");
        EXPECT_FALSE(v->help().has_value());
        EXPECT_EQ(t.getType(), c.type);
        EXPECT_EQ(t.size(), c.size);
        // A default, when present, must be an Int variant carrying exactly the row's value.
        if (c.defaultValue) {
            ASSERT_TRUE(t.defaultValue().has_value());
            EXPECT_EQ(t.defaultValue()->kind(), VariantKind::Int);
            EXPECT_EQ(t.defaultValue()->getInt(), *c.defaultValue);
        } else {
            EXPECT_FALSE(t.defaultValue().has_value());
        }
        std::vector<std::string> descriptions;
        for (const CDDEnumerator& e : t.enumerators().entries()) {
            descriptions.push_back(text(e.description()));
            EXPECT_EQ(text(e.help()), "");
        }
        EXPECT_EQ(descriptions, c.descriptions);
        if (c.read) {
            EXPECT_EQ(v->readHandling(), std::optional<bool>(true));
            EXPECT_EQ(v->writeHandling(), std::optional<bool>(false));
        } else {
            EXPECT_FALSE(v->readHandling().has_value());
            EXPECT_FALSE(v->writeHandling().has_value());
        }
    }
    // The device name and the revision texts fill the 16 characters of the
    // device's texts, trailing blanks included.
    for (ItemId id : {MGX_DD_device_id, MGX_software_rev}) {
        // Each description is 16 characters long. "20001 PBUS" is ten characters padded with six
        // blanks, and "TARSIVAL 61 PBUS" fills all sixteen.
        auto v = build(id);
        for (const CDDEnumerator& e : v->typeInfo()->enumerators().entries())
            EXPECT_EQ(e.description()->GetLength(), 16) << e.description()->str();
    }
}

// ---------------------------------------------------------------------------
// Types, formats and range.

TEST_F(PhysicalBlockVariables, NumbersGetDefaultFormatsAndNoRangeOtherTypesNone) {
    // format gives the expected display and edit format. Signed (%d) and unsigned (%u) numbers are
    // mixed with types that carry no format.
    struct Case {
        ItemId id;
        const char* format;  // null: a type without formats
    };
    const Case cases[] = {
        {MGX_device_man_id, "%d"}, {MGX_dummy_32bit, "%u"}, {phys_st_rev, "%u"},       {phys_factory_reset, "%d"},
        {phys_software_rev_integer, "%d"}, {phys_tag_desc, nullptr}, {phys_blk_profile, nullptr},
        {phys_diagnosis, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        // A number gets scaling factor 1.0, the same text for display and edit format, and
        // maxRangeNo -1. Every other type has none of the four.
        if (c.format != nullptr) {
            EXPECT_EQ(t.scalingFactor(), std::optional<double>(1.0));
            EXPECT_EQ(text(t.displayFormat()), c.format);
            EXPECT_EQ(text(t.editFormat()), c.format);
            EXPECT_EQ(t.maxRangeNo(), std::optional<int>(-1));
        } else {
            EXPECT_FALSE(t.scalingFactor().has_value());
            EXPECT_FALSE(t.displayFormat().has_value());
            EXPECT_FALSE(t.editFormat().has_value());
            EXPECT_FALSE(t.maxRangeNo().has_value());
        }
        // No case has minimum or maximum values or a constant unit.
        EXPECT_TRUE(t.minValues().empty());
        EXPECT_TRUE(t.maxValues().empty());
        EXPECT_FALSE(v->constantUnit().has_value());
    }
}

// ---------------------------------------------------------------------------
// Enumerations.

TEST_F(PhysicalBlockVariables, EnumeratorOrderMaxEnumIndexAndDefaultAreTheRows) {
    struct Case {
        ItemId id;
        std::vector<ddlong> values;
        // Taken from the row, not computed from the values. phys_blk_class holds only 250 yet has
        // 0, while phys_blk_profile has 16514, which is 0x4082, its last value.
        ddlong maxEnumIndex;
        std::optional<int> defaultValue;
    };
    // Shared by the three mode variables, each of which defaults to 8.
    const std::vector<ddlong> modes = {2, 8, 16, 32, 128};
    const Case cases[] = {
        {phys_blk_object, {1}, 1, {}},
        {phys_blk_parent_class, {1}, 1, {}},
        {phys_blk_class, {250}, 0, 250},
        {phys_blk_profile, {0x4001, 0x4002, 0x4081, 0x4082}, 16514, {}},
        {phys_blk_profile_rev, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}, 0, 768},
        {phys_target_mode, modes, 0, 8},
        {phys_actual_mode, modes, 0, 8},
        {phys_normal_mode, modes, 0, 8},
        {phys_write_locking, {2457, 0}, 0, 2457},
        {phys_ident_number, {0, 1}, 0, 1},
        {phys_hw_write_protection, {1, 0}, 0, 0},
        {MGX_DD_device_id, {0}, 0, {}},
        {MGX_software_rev, {0, 1, 2, 3}, 3, {}},
        {MGX_profile_rev, {0x300}, 0x300, {}},
        {MGX_ident_number, {0x152F}, 0x152F, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(values(t), c.values);
        EXPECT_EQ(t.maxEnumIndex(), std::optional<ddlong>(c.maxEnumIndex));
        // An enumeration never carries maxBitEnumIndex.
        EXPECT_FALSE(t.maxBitEnumIndex().has_value());
        EXPECT_EQ(t.defaultValue().has_value(), c.defaultValue.has_value());
        if (c.defaultValue) {
            EXPECT_EQ(t.defaultValue()->getInt(), *c.defaultValue);
        }
        for (const CDDEnumerator& e : t.enumerators().entries()) {
            EXPECT_FALSE(e.description()->IsEmpty()) << e.getValue();
            EXPECT_EQ(text(e.help()), "");
        }
    }
}

// 117 entries: codes 1 to 113, then 250 to 253, with maxEnumIndex 253 and default 17.
TEST_F(PhysicalBlockVariables, ManufacturerListNamesCodes1To113And250To253) {
    auto v = build(phys_device_man_id);
    const CDDType& t = *v->typeInfo();
    std::vector<ddlong> expected;
    for (ddlong code = 1; code <= 113; ++code) expected.push_back(code);
    for (ddlong code = 250; code <= 253; ++code) expected.push_back(code);
    EXPECT_EQ(values(t), expected);
    EXPECT_EQ(t.maxEnumIndex(), std::optional<ddlong>(253));
    ASSERT_TRUE(t.defaultValue().has_value());
    EXPECT_EQ(t.defaultValue()->getInt(), 17);

    auto description = [&](ddlong code) {
        for (const CDDEnumerator& e : t.enumerators().entries())
            if (e.getValue() == code) return text(e.description());
        return std::string("<none>");
    };
    EXPECT_EQ(description(17), "Varnholt");
    EXPECT_EQ(description(1), "Acromag");
    EXPECT_EQ(description(113), "Apparatebau Hundsbach");
    // Three codes keep an entry each although they name the same maker.
    for (ddlong code : {5, 18, 22}) EXPECT_EQ(description(code), "Elsag Bailey") << code;
    // Code 253 holds five language sections separated by |xx| markers, compared with their doubled
    // blanks.
    EXPECT_EQ(description(253), "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial");
}

// ---------------------------------------------------------------------------
// Bit enumerations.

TEST_F(PhysicalBlockVariables, BitEnumeratorsKeepMaskOrderAndCarryAnEmptyMethod) {
    // Bits 24 to 31 ascending, then bits 16 to 23, then bit 7. INT32_MIN is the signed 32-bit
    // value with only bit 31 set.
    const std::vector<ddlong> diagnosisBits = {
        0x01000000, 0x02000000, 0x04000000, 0x08000000, 0x10000000, 0x20000000, 0x40000000, INT32_MIN,
        0x00010000, 0x00020000, 0x00040000, 0x00080000, 0x00100000, 0x00200000, 0x00400000, 0x00800000,
        0x00000080,
    };
    // The diagnosis list puts an extra zero mask ahead of those 17 bits, giving 18 entries.
    std::vector<ddlong> diagnosis = {0};
    diagnosis.insert(diagnosis.end(), diagnosisBits.begin(), diagnosisBits.end());
    const std::vector<ddlong> alarmSum = {0, 0x8000};
    struct Case {
        ItemId id;
        int size;
        std::vector<ddlong> masks;
        ddlong maxBitEnumIndex;
        std::optional<int> defaultValue;
    };
    // Only the diagnosis mask reports INT32_MIN, its last mask, as maxBitEnumIndex. All other
    // cases report 0.
    const Case cases[] = {
        {phys_diagnosis, 4, diagnosis, 0, 0},
        {phys_diagnosis_mask, 4, diagnosisBits, INT32_MIN, {}},
        {phys_permitted_mode, 1, {0x02, 0x08, 0x10, 0x20, 0x80}, 0, 8},
        {phys_current_state_alarm_sum, 2, alarmSum, 0, 0},
        {phys_unacknowledged_state_alarm_sum, 2, alarmSum, 0, 0},
        {phys_unreported_state_alarm_sum, 2, alarmSum, 0, 0},
        {phys_disabled_state_alarm_sum, 2, alarmSum, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        const CDDType& t = *v->typeInfo();
        EXPECT_EQ(t.size(), c.size);
        EXPECT_EQ(masks(t), c.masks);
        EXPECT_EQ(t.maxBitEnumIndex(), std::optional<ddlong>(c.maxBitEnumIndex));
        // A bit enumeration never carries maxEnumIndex.
        EXPECT_FALSE(t.maxEnumIndex().has_value());
        EXPECT_EQ(t.defaultValue().has_value(), c.defaultValue.has_value());
        if (c.defaultValue) {
            EXPECT_EQ(t.defaultValue()->getInt(), *c.defaultValue);
        }
        // Each bit enumerator has a method that is present but empty, a help that is present, and
        // a nonempty description.
        for (const CDDBitEnumerator& e : t.bitEnumerators().entries()) {
            ASSERT_TRUE(e.method().has_value()) << e.getMask();
            EXPECT_TRUE(e.method()->isEmpty()) << e.getMask();
            EXPECT_TRUE(e.help().has_value()) << e.getMask();
            EXPECT_FALSE(e.description()->IsEmpty()) << e.getMask();
        }
    }
}

// The mask carries the diagnosis entries but the first, texts included; four
// helps have no English section and one has it alone.
TEST_F(PhysicalBlockVariables, DiagnosisMaskSharesTheDiagnosisTextsAndHelps) {
    // Mask entry i pairs with diagnosis entry i + 1, because the diagnosis list has a leading zero
    // entry that the mask lacks.
    auto diagnosis = build(phys_diagnosis);
    auto mask = build(phys_diagnosis_mask);
    const auto& all = diagnosis->typeInfo()->bitEnumerators().entries();
    const auto& bits = mask->typeInfo()->bitEnumerators().entries();
    ASSERT_EQ(all.size(), 18u);
    ASSERT_EQ(bits.size(), 17u);
    for (size_t i = 0; i < bits.size(); ++i) {
        EXPECT_EQ(text(bits[i].description()), text(all[i + 1].description())) << i;
        EXPECT_EQ(text(bits[i].help()), text(all[i + 1].help())) << i;
    }
    auto help = [&](ddlong m) {
        for (const CDDBitEnumerator& e : all)
            if (e.getMask() == m) return text(e.help());
        return std::string("<none>");
    };
    // Helps that begin with blanks and an |es| or |it| marker lack the earlier language sections.
    // 0x00800000 has English text alone, and 0x00000080 has an empty help.
    EXPECT_EQ(help(0x20000000), "  |es|Error de medición. ");
    EXPECT_EQ(help(INT32_MIN), "  |it|Autocompensazione errata.  |es|Error en la autocompensación.");
    EXPECT_EQ(help(0x00040000), "  |es|Configuración no válida. ");
    EXPECT_EQ(help(0x00080000), "  |es|Ejecutado reinicio (arranque en caliente)");
    EXPECT_EQ(help(0x00800000),
              "Ident Number Violation: Message during cyclical operation, if the   ident number is changed acyclicly.");
    EXPECT_EQ(help(0x00000080), "");
    EXPECT_EQ(text(all[0].description()), "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK");
}

// ---------------------------------------------------------------------------
// Texts that are easy to spoil: blanks, missing sections, typos.

TEST_F(PhysicalBlockVariables, TextsKeepTheirBlanksMissingSectionsAndTypos) {
    // Labels and helps are compared character for character, so doubled or tripled blanks,
    // trailing blanks and missing language sections are all part of the check.
    struct Case {
        ItemId id;
        const char* label;
        const char* help;  // null: not checked
    };
    const Case cases[] = {
        {phys_blk_dd_rev, "DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD ", nullptr},
        {phys_tag_desc, "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG", nullptr},
        {phys_diagnosis_mask,
         "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
         "|es|Máscara de diagnóstico",
         "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported."},
        {phys_device_man_id, "Manufacturer  |de|Hersteller  |fr|Constructeur  |it|Costruttore  |es|Fabricante",
         "References a specific manufacturer, which is usually a company name,   that is responsible for the "
         "manufacture of this Field Device."},
        {phys_install_date,
         "Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  |es|Fecha de montaje",
         "Date, on which the device was installed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        EXPECT_EQ(text(v->label()), c.label);
        if (c.help != nullptr) {
            EXPECT_EQ(text(v->help()), c.help);
        }
    }
    // A help known in all five languages is stored whole: 561 characters,
    // counted as UTF-8 code points.
    const std::string writeLocking = text(build(phys_write_locking)->help());
    size_t characters = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte é, 0xC3
    // 0xA9, counts once.
    for (unsigned char byte : writeLocking) characters += (byte & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_EQ(characters, 561u);
    EXPECT_NE(writeLocking.find("  |es|Posición de memoria para una contraseña"), std::string::npos);
    // getAt(3) is the fourth enumerator of phys_target_mode, whose French section is checked
    // exactly as stored.
    const auto local = build(phys_target_mode)->typeInfo()->enumerators().getAt(3);
    EXPECT_NE(text(local.description()).find("|fr|Commande de hevauchement locale prioritaire  |it|"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Handling and actions.

// The object comes with read off and write on, so each outcome shows.
TEST_F(PhysicalBlockVariables, HandlingIsResetAndSetOnlyWhereTheRowHasOne) {
    // Expected read and write handling after the calculation. Where a row sets none, the presets
    // of read false and write true remain.
    struct Case {
        ItemId id;
        bool read, write;
    };
    const Case cases[] = {
        {phys_st_rev, true, false},        {phys_software_rev_integer, true, false},
        {phys_diagnosis_mask, true, false}, {phys_tag_desc, true, true},
        {phys_factory_reset, true, true},  {phys_ident_number, true, true},
        {MGX_device_man_id, false, true},  {MGX_dummy_8bit, false, true},
        {MGX_ident_number, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        // Cloned here rather than through build, so the handling can be preset before
        // calculateAttributes5 runs.
        std::unique_ptr<CDDVariable> v(dynamic_cast<CDDVariable*>(host.registered(c.id)->clone()));
        v->putHandling(handlingRead, false);
        v->putHandling(handlingWrite, true);
        calc.calculateAttributes5(host.context(), v.get());
        // phys_st_rev ends with read true and write false, replacing both presets.
        // MGX_device_man_id keeps false and true because its row sets nothing.
        EXPECT_EQ(v->readHandling(), std::optional<bool>(c.read));
        EXPECT_EQ(v->writeHandling(), std::optional<bool>(c.write));
    }
}

TEST_F(PhysicalBlockVariables, ActionListsHoldTheirOneMethod) {
    struct Case {
        ItemId id;
        // 0 means the variable must have no list at all, so the pointer must be null.
        ItemId preEdit, postEdit, postRead;  // 0: no list
    };
    // phys_ident_number runs the same method before and after editing, and phys_software_rev runs
    // its conversion only after reading.
    const Case cases[] = {
        {phys_ident_number, method_phys_ident_number_remember, method_phys_ident_number_remember, 0},
        {phys_software_rev, 0, 0, convertphys_software_rev2integer},
        {phys_software_rev_integer, 0, 0, 0},
        {phys_write_locking, 0, 0, 0},
    };
    // An expected list must hold exactly one definition, whose id is the method and whose name is
    // the catalogue's name for it.
    auto check = [&](const CDDDefinitionList* list, ItemId method) {
        if (method == 0) {
            EXPECT_EQ(list, nullptr);
            return;
        }
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getCount(), 1);
        EXPECT_EQ(list->getAt(0).getID(), method);
        EXPECT_EQ(list->getAt(0).name().str(), kItemCatalogue[method].name);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kItemCatalogue[c.id].name);
        auto v = build(c.id);
        check(v->preEditActions(), c.preEdit);
        check(v->postEditActions(), c.postEdit);
        check(v->postReadActions(), c.postRead);
    }
}

// ---------------------------------------------------------------------------
// Host faults.

// None of these builders asks the host for anything, so a host that would
// fail on its next operation is never reached.
TEST_F(PhysicalBlockVariables, BuildersMakeNoHostCall) {
    // failAt(1) sets the host to fail its next operation. Each build must finish without a throw
    // and leave the call record empty. The record is not cleared inside the loop, so it must stay
    // empty across all ids.
    for (ItemId id : familyIds()) {
        SCOPED_TRACE(kItemCatalogue[id].name);
        host.failAt(1);
        EXPECT_NO_THROW(build(id));
        EXPECT_TRUE(host.calls().empty());
    }
    host.failAt(0);
}

}  // namespace
