// The item families of the device description, registered in one place.
//
// A family hands in the rows of its items, one span per item kind; the
// builder table, the command table, the transaction registration and the
// tests all read this list.
#pragma once

#include <span>

#include "calc/item_builder.h"
#include "items/common/block_builder.h"
#include "items/common/command_builder.h"
#include "items/common/unit_relation_builder.h"
#include "items/common/variable_builder.h"
#include "methods/method_builder.h"
#include "views/common/menu_builder.h"

struct Family {
    const char* name = "";
    std::span<const VariableRow> variables = {};
    std::span<const CommandRow> commands = {};
    std::span<const BlockRow> blocks = {};
    std::span<const UnitRelationRow> unitRelations = {};
    std::span<const MenuRow> menus = {};
    std::span<const CollectionRow> collections = {};
    std::span<const MethodRow> methods = {};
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

// All families, in a fixed order.
std::span<const Family> families();

// Calls `visit` for every row of kind `Row` of every family.
template <class Row, class Visit>
void forEachRow(std::span<const Row> Family::*rows, Visit visit) {
    for (const Family& family : families())
        for (const Row& row : family.*rows) visit(row);
}
