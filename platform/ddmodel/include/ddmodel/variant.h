// CDDCommonVariant: a value of one of the model's kinds.
//
// A variant keeps the kind it was made from. Comparisons and the difference
// and quotient operators work across the numeric kinds (int, long, bool,
// float, double): an int constant compares with a float value by number.
#pragma once

#include <vector>

#include "ddmodel/base.h"
#include "ddmodel/strpp.h"

enum class VariantKind : int {
    Empty,
    Int,
    Long,
    Bool,
    Float,
    Double,
    String,
    LongArray,
};

class DDMODEL_API CDDCommonVariant : public CDDRoot {
public:
    CDDCommonVariant();
    CDDCommonVariant(int value);       // NOLINT: implicit, like the model's constructors
    CDDCommonVariant(bool value);      // NOLINT
    CDDCommonVariant(float value);     // NOLINT
    CDDCommonVariant(double value);    // NOLINT
    CDDCommonVariant(const char* text);  // NOLINT
    CDDCommonVariant(const CStrPP& text);  // NOLINT
    // A long array: the values are copied.
    CDDCommonVariant(const ddlong* values, int count);
    CDDCommonVariant(const CDDCommonVariant& other);
    CDDCommonVariant(CDDCommonVariant&& other) noexcept;
    ~CDDCommonVariant() override;

    // The model's `long` is as wide as `int` here, so a long value is made
    // with this factory and keeps the kind Long.
    static CDDCommonVariant fromLong(ddlong value);

    CDDCommonVariant& operator=(const CDDCommonVariant& other);
    CDDCommonVariant& operator=(CDDCommonVariant&& other) noexcept;

    VariantKind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == VariantKind::Empty; }
    bool isNumeric() const;
    bool isIntegral() const;

    // Readers convert between the numeric kinds (a floating value is cut
    // toward zero for the integer readers); a text or an empty variant reads
    // as 0, false or the empty text.
    int getInt() const;
    ddlong getLong() const;
    bool getBool() const;
    float getFloat() const;
    double getDouble() const;
    // A text variant gives its text; numbers give their decimal form.
    CStrPP getString() const;
    const std::vector<ddlong>& getLongArray() const { return array_; }

    // Exact integer value of an integral variant (int, long, bool).
    long long integralValue() const;

private:
    VariantKind kind_ = VariantKind::Empty;
    long long integer_ = 0;
    double real_ = 0.0;
    CStrPP text_;
    std::vector<ddlong> array_;
};

// Comparisons. Two numeric values compare by number (exactly when both are
// integral); two texts compare by their bytes; empty equals empty. Values of
// unrelated kinds are unequal and unordered: == and the orderings answer
// false, != answers true.
DDMODEL_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b);

// Difference and quotient of two numeric values. Two integral operands give
// an integral result (kind Long when either is a long); a quotient that is
// not a whole number is given as a double, never truncated. A floating
// operand gives a double. A non-numeric operand, or an integral division by
// zero, gives an empty variant.
DDMODEL_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDMODEL_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);

// A named value, as a definition's named parameters carry them.
class DDMODEL_API CDDNamedVariant : public CDDCommonVariant {
public:
    CDDNamedVariant();
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value);
    ~CDDNamedVariant() override;
    CStrPP getName() const { return name_; }

private:
    CStrPP name_;
};

class DDMODEL_API CDDNamedVariantList : public CDDRoot {
public:
    CDDNamedVariantList();
    CDDNamedVariantList(const CDDNamedVariantList&);
    CDDNamedVariantList(CDDNamedVariantList&&) noexcept;
    CDDNamedVariantList& operator=(const CDDNamedVariantList&);
    CDDNamedVariantList& operator=(CDDNamedVariantList&&) noexcept;
    ~CDDNamedVariantList() override;

    void Add(const CDDNamedVariant& entry);
    int getCount() const { return static_cast<int>(entries_.size()); }
    // The first entry, or null for an empty list; the list keeps ownership.
    const CDDNamedVariant* getBegin() const;
    // The entry after `entry`, or null after the last one.
    const CDDNamedVariant* getNext(const CDDNamedVariant* entry) const;
    const CDDNamedVariant& getAt(int index) const { return entries_.at(static_cast<size_t>(index)); }

private:
    std::vector<CDDNamedVariant> entries_;
};

// Local variables of a running method, handed to the method context by name.
// Add copies the value.
class DDMODEL_API CVBCollection : public CDDRoot {
public:
    CVBCollection();
    ~CVBCollection() override;

    void Add(const CStrPP& name, const CDDCommonVariant& value);
    int getCount() const { return static_cast<int>(entries_.size()); }
    const CStrPP& getName(int index) const { return entries_.at(static_cast<size_t>(index)).name; }
    const CDDCommonVariant& getValue(int index) const { return entries_.at(static_cast<size_t>(index)).value; }

private:
    struct Entry {
        CStrPP name;
        CDDCommonVariant value;
    };
    std::vector<Entry> entries_;
};
