// ItemBuilder: what fills the object of one item when the host asks for its
// attributes. Every builder is one procedure of its item kind applied to the
// item's own data row; items whose attributes need code of their own have a
// procedure of their own and no row.
#pragma once

#include "calc/item_id.h"
#include "dtm/host.h"

class CAttributeCalculation;

struct ItemBuilder {
    using Procedure = CDDObject* (*)(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                                     const void* row);

    Procedure procedure = nullptr;
    const void* row = nullptr;

    bool empty() const { return procedure == nullptr; }
    CDDObject* operator()(CAttributeCalculation& calc, CalculationContext context, CDDObject* object) const {
        return procedure(calc, context, object, row);
    }
};

// A typed procedure applied to a typed row.
template <class Row>
using RowProcedure = CDDObject* (*)(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                                    const Row& row);

template <class Row, RowProcedure<Row> Build>
CDDObject* applyRow(CAttributeCalculation& calc, CalculationContext context, CDDObject* object, const void* row) {
    return Build(calc, context, object, *static_cast<const Row*>(row));
}

template <class Row, RowProcedure<Row> Build>
constexpr ItemBuilder builderFor(const Row& row) {
    return ItemBuilder{&applyRow<Row, Build>, &row};
}

// The builder of an item whose family does not deliver attributes yet: the
// object comes back as it was handed in.
ItemBuilder untouchedBuilder();
