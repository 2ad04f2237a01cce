// CommandBuilder: the one procedure that gives a command its record (block,
// relative index, operation, one transaction with its data items), driven by
// the command's row.
#pragma once

#include <span>

#include "calc/calculation.h"
#include "calc/item_id.h"

// A data item: a variable with its mask, or a constant.
struct DataItemRow {
    ItemId variable = 0;
    ddlong mask = 0;
    bool isConstant = false;
    int constant = 0;

    constexpr bool present() const { return variable != 0 || isConstant; }
};

constexpr DataItemRow constantItem(int value) { return {.isConstant = true, .constant = value}; }

inline constexpr int kMaxDataItems = 12;

struct CommandRow {
    ItemId id = 0;
    ItemId block = 0;
    ddlong index = 0;
    enumDDCommandOperationType operation = operationRead;
    // The reply of a read, the request of a write, in record order.
    DataItemRow items[kMaxDataItems] = {};

    int itemCount() const {
        int n = 0;
        while (n < kMaxDataItems && items[n].present()) ++n;
        return n;
    }
    std::span<const DataItemRow> dataItems() const { return {items, static_cast<size_t>(itemCount())}; }
    bool isRead() const { return operation == operationRead; }
    // The data items that travel with the request and with the reply.
    std::span<const DataItemRow> requestItems() const { return isRead() ? std::span<const DataItemRow>() : dataItems(); }
    std::span<const DataItemRow> replyItems() const { return isRead() ? dataItems() : std::span<const DataItemRow>(); }
};

CDDObject* buildCommand(CAttributeCalculation& calc, CalculationContext context, CDDObject* object,
                        const CommandRow& row);
