// The item families of the device description, registered in one place.
//
// A family hands in the rows of its items, one list per item kind; the
// builder table, the command table, the transaction registration and the
// tests all read this list.
//
// Families of menus, collections and methods live in views/ and methods/,
// which build on items/; their row types are only declared here.
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "calc/item_id.h"
#include "calc/item_places.h"
#include "items/common/block_builder.h"
#include "items/common/command_builder.h"
#include "items/common/unit_relation_builder.h"
#include "items/common/variable_builder.h"

struct MenuRow;        // views/common/menu_builder.h
struct CollectionRow;  // views/common/menu_builder.h
struct MethodRow;      // methods/method_builder.h

// The rows of one kind that a family hands in: a view of an array of rows,
// like std::span, but one that a row type only declared here may fill.
template <class Row>
class FamilyRows {
public:
    constexpr FamilyRows() = default;
    // From an array of rows, a std::span or std::array of them.
    template <class Rows>
        requires(!std::is_same_v<std::remove_cvref_t<Rows>, FamilyRows>) && requires(const Rows& rows) {
            { std::data(rows) } -> std::convertible_to<const Row*>;
            { std::size(rows) } -> std::convertible_to<std::size_t>;
        }
    constexpr FamilyRows(const Rows& rows) : data_(std::data(rows)), size_(std::size(rows)) {}

    constexpr const Row* begin() const { return data_; }
    constexpr const Row* end() const { return data_ + size_; }
    constexpr const Row* data() const { return data_; }
    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const Row& operator[](std::size_t k) const { return data_[k]; }

private:
    const Row* data_ = nullptr;
    std::size_t size_ = 0;
};

struct Family {
    const char* name = "";
    FamilyRows<VariableRow> variables = {};
    FamilyRows<CommandRow> commands = {};
    FamilyRows<BlockRow> blocks = {};
    FamilyRows<UnitRelationRow> unitRelations = {};
    FamilyRows<MenuRow> menus = {};
    FamilyRows<CollectionRow> collections = {};
    FamilyRows<MethodRow> methods = {};
};

// Every family, each defined beside its rows.
Family identificationFamily();
Family physicalBlockFamily();
Family physicalBlockDiagnosisFamily();
Family manufacturerFamily();
Family transducerBlockFamily();
Family makerFamily();
Family makerProcessFamily();
Family makerSensorFamily();
Family makerAccessFamily();
Family makerIdentificationFamily();
Family makerSystemConditionFamily();
Family makerDisplayFamily();
Family aiBlock1Family();
Family aiBlock2Family();
Family aiBlock3Family();
Family totalizerFamily();
Family dtmSupportFamily();
Family methodsFamily();
Family aiBlock1ViewsFamily();
Family aiBlock2ViewsFamily();
Family aiBlock3ViewsFamily();
Family totalizerViewsFamily();
Family transducerViewsFamily();
Family referenceCollectionsFamily();
Family makerRootMenusFamily();
Family makerStandardViewFamily();
Family specialistPagesFamily();
Family maintenancePagesFamily();
Family displayPagesFamily();
Family downloadUploadFamily();
Family standardMenusFamily();
Family adjustmentMenusFamily();
Family unitRelationFamily();

// Calls `visit(rows, kind)` for each kind of row a family hands in: the
// member that holds the rows and the kind of the items they build.
template <class Visit>
constexpr void forEachRowKind(Visit&& visit) {
    visit(&Family::variables, objectKindVariable);
    visit(&Family::commands, objectKindCommand);
    visit(&Family::blocks, objectKindBlock);
    visit(&Family::unitRelations, objectKindUnit);
    visit(&Family::menus, objectKindMenu);
    visit(&Family::collections, objectKindCollection);
    visit(&Family::methods, objectKindMethod);
}

// All families, in a fixed order.
std::span<const Family> families();

// Calls `visit` for every row of kind `Row` of every family.
template <class Row, class Visit>
void forEachRow(FamilyRows<Row> Family::*rows, Visit visit) {
    for (const Family& family : families())
        for (const Row& row : family.*rows) visit(row);
}

// A row that the builder table (or the method index) refuses: its ItemId
// names no item, its item is of another kind than the row, or an earlier row
// (of the same family or an earlier one) builds its item already.
struct RowFault {
    Refusal what;
    const char* family;
    ItemId id;
    enumDDObjectKind rowKind;  // the kind of items the row builds
};

// Places the rows of one kind of `family` in a table indexed by ItemId:
// `place(row)` for every row that takes its item's place, a fault in
// `faults` for every row refused (see ItemPlaces).
template <class Row, class Place>
void placeRows(const Family& family, FamilyRows<Row> Family::*rows, enumDDObjectKind kind, ItemPlaces& places,
               std::vector<RowFault>& faults, Place&& place) {
    for (const Row& row : family.*rows) {
        const Refusal refusal = places.take(row.id, [kind](enumDDObjectKind k) { return k == kind; });
        if (refusal == Refusal::none)
            place(row);
        else
            faults.push_back({refusal, family.name, row.id, kind});
    }
}

// The rows of `list` that the builder table refuses, in the order it meets
// them. The builder table checks the families this way when it is filled.
std::vector<RowFault> rowFaults(std::span<const Family> list);
