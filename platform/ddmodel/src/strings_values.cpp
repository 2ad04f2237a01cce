// CStrPP, CDDCommonVariant and the named-value containers.
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>

#include "ddmodel/definition.h"
#include "ddmodel/strpp.h"
#include "ddmodel/variant.h"

CDDRoot::~CDDRoot() = default;

// ---------------------------------------------------------------- CStrPP

const char ddmodelEmptyText[1] = {'\0'};

// The header of one heap block: the reference count comes first and the characters follow in the
// same allocation, so one allocation and one delete serve both.
struct CStrPP::Shared {
    std::atomic<long> references;
    // The characters follow the block, then a terminating zero.
    char* text() { return reinterpret_cast<char*>(this + 1); }
};

// Empty text never allocates. It points at the static zero byte with no block, so data_ is never
// null and empty strings cost nothing to copy or release. Other text gets a fresh block whose
// count starts at 1.
void CStrPP::assign(std::string_view text) {
    if (text.empty()) {
        data_ = ddmodelEmptyText;
        size_ = 0;
        shared_ = nullptr;
        return;
    }
    // One byte past the characters holds the terminating zero, so data_ reads as a C string: "abc"
    // takes sizeof(Shared) + 4 bytes.
    void* block = ::operator new(sizeof(Shared) + text.size() + 1);
    shared_ = new (block) Shared{1};
    std::memcpy(shared_->text(), text.data(), text.size());
    shared_->text()[text.size()] = '\0';
    data_ = shared_->text();
    size_ = text.size();
}

// Drops this object's reference and frees the block if it was the last. Constant and empty strings
// have no block and pass through. data_ and size_ are left as they were, so each caller sets them
// right after, or is the destructor.
void CStrPP::release() noexcept {
    // fetch_sub answers the count before the decrement, so 1 means no other holder is left.
    // acq_rel orders the other holders' earlier use before the free.
    if (shared_ != nullptr && shared_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        shared_->~Shared();
        ::operator delete(shared_);
    }
    shared_ = nullptr;
}

CStrPP::CStrPP(const char* text) { assign(text ? std::string_view(text) : std::string_view()); }
// Exactly length bytes are copied, zeros included. A null pointer or a length of 0 or less gives
// the empty string.
CStrPP::CStrPP(const char* text, int length) {
    assign(text && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view());
}
CStrPP::CStrPP(std::string_view text) { assign(text); }
// Copies share the block. The increment needs no ordering because the source's own reference keeps
// the block alive meanwhile.
CStrPP::CStrPP(const CStrPP& other) noexcept : data_(other.data_), size_(other.size_), shared_(other.shared_) {
    if (shared_ != nullptr) shared_->references.fetch_add(1, std::memory_order_relaxed);
}
// The source is left as the empty string rather than with null data, so it stays usable.
CStrPP::CStrPP(CStrPP&& other) noexcept : data_(other.data_), size_(other.size_), shared_(other.shared_) {
    other.data_ = ddmodelEmptyText;
    other.size_ = 0;
    other.shared_ = nullptr;
}
CStrPP::~CStrPP() { release(); }

namespace {

// The constant texts: each distinct content once, never freed. The table is
// never destroyed either, so texts copied into objects that other static
// objects hold stay valid to the end of the process.
struct ConstantTexts {
    std::mutex lock;
    std::unordered_set<std::string_view> texts;
};

}  // namespace

// Answers a string that points into a process-wide table and carries no block, so copies and
// destruction never touch a count. Equal texts share one stored copy: constant("on") twice gives
// the same data pointer.
CStrPP CStrPP::constant(std::string_view text) {
    CStrPP r;
    if (text.empty()) return r;
    // Allocated once and never deleted, so the table outlives every static object. The local
    // static is initialised once even under concurrent first calls, and the mutex guards each
    // lookup and insert.
    static ConstantTexts* table = new ConstantTexts;
    std::lock_guard<std::mutex> guard(table->lock);
    auto found = table->texts.find(text);
    if (found == table->texts.end()) {
        // The characters stay under unique_ptr until the insert succeeds, so a throwing insert
        // frees them. Releasing afterwards hands them to the table for good.
        auto characters = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(characters.get(), text.data(), text.size());
        characters[text.size()] = '\0';
        found = table->texts.insert(std::string_view(characters.get(), text.size())).first;
        characters.release();
    }
    r.data_ = found->data();
    r.size_ = found->size();
    return r;
}

// Building the copy first leaves this string unchanged if allocation throws.
CStrPP& CStrPP::operator=(const char* text) {
    CStrPP copy(text);
    return *this = std::move(copy);
}
// The new reference is taken before the old one is dropped. When both already share a block, the
// count goes from 2 to 3 and back to 2.
CStrPP& CStrPP::operator=(const CStrPP& other) noexcept {
    if (this != &other) {
        if (other.shared_ != nullptr) other.shared_->references.fetch_add(1, std::memory_order_relaxed);
        release();
        data_ = other.data_;
        size_ = other.size_;
        shared_ = other.shared_;
    }
    return *this;
}
CStrPP& CStrPP::operator=(CStrPP&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        size_ = other.size_;
        shared_ = other.shared_;
        other.data_ = ddmodelEmptyText;
        other.size_ = 0;
        other.shared_ = nullptr;
    }
    return *this;
}

// Appending always builds a new block with the joined text and never writes into the shared one,
// so other copies keep the old text. Each append copies the whole string.
CStrPP& CStrPP::operator+=(const CStrPP& other) {
    if (other.IsEmpty()) return *this;
    std::string joined(view());
    joined += other.view();
    return *this = CStrPP(std::string_view(joined));
}
CStrPP& CStrPP::operator+=(const char* text) {
    if (text == nullptr || *text == '\0') return *this;
    std::string joined(view());
    joined += text;
    return *this = CStrPP(std::string_view(joined));
}
// A zero char is appended as well and counts in the size, though readers of the C string stop at
// it.
CStrPP& CStrPP::operator+=(char c) {
    std::string joined(view());
    joined += c;
    return *this = CStrPP(std::string_view(joined));
}

// Out-of-range indexes, negative ones included, answer the zero char instead of failing.
char CStrPP::GetAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= size_) return '\0';
    return data_[static_cast<size_t>(index)];
}

// A negative start counts as 0. A start past the end finds nothing and gives -1, as does a missing
// character.
int CStrPP::Find(char c, int start) const {
    if (start < 0) start = 0;
    auto pos = view().find(c, static_cast<size_t>(start));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CStrPP::FindLast(char c) const {
    auto pos = view().rfind(c);
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

// A count reaching the size answers this string itself, sharing its block. Left(3) of "abcdef"
// copies "abc" into a new block.
CStrPP CStrPP::Left(int count) const {
    if (count <= 0) return CStrPP();
    if (static_cast<size_t>(count) >= size_) return *this;
    return CStrPP(view().substr(0, static_cast<size_t>(count)));
}

// Mid(2) of "abcdef" gives "cdef". A start at or past the end gives the empty string.
CStrPP CStrPP::Mid(int start) const {
    if (start < 0) start = 0;
    if (static_cast<size_t>(start) >= size_) return CStrPP();
    return CStrPP(view().substr(static_cast<size_t>(start)));
}

// a is copied first, so the += builds the result's new block and leaves a as it was.
CStrPP operator+(const CStrPP& a, const CStrPP& b) {
    CStrPP r(a);
    r += b;
    return r;
}
CStrPP operator+(const CStrPP& a, const char* b) {
    CStrPP r(a);
    r += b;
    return r;
}

// ------------------------------------------------------ CDDCommonVariant

CDDCommonVariant::CDDCommonVariant() = default;
// Int, Long and Bool keep their value in integer_, and Float and Double keep theirs in real_. The
// kind decides which field each getter reads.
CDDCommonVariant::CDDCommonVariant(int value) : kind_(VariantKind::Int), integer_(value) {}
// Bool is stored as 1 or 0, so it compares, subtracts and prints as a number.
CDDCommonVariant::CDDCommonVariant(bool value) : kind_(VariantKind::Bool), integer_(value ? 1 : 0) {}
// Float widens to double in real_, so getDouble on 0.1f gives 0.10000000149011612 rather than 0.1.
CDDCommonVariant::CDDCommonVariant(float value) : kind_(VariantKind::Float), real_(value) {}
CDDCommonVariant::CDDCommonVariant(double value) : kind_(VariantKind::Double), real_(value) {}
CDDCommonVariant::CDDCommonVariant(const char* text) : kind_(VariantKind::String), text_(text) {}
CDDCommonVariant::CDDCommonVariant(const CStrPP& text) : kind_(VariantKind::String), text_(text) {}
// A null pointer or a count of 0 or less still gives kind LongArray, holding an empty array.
CDDCommonVariant::CDDCommonVariant(const ddlong* values, int count) : kind_(VariantKind::LongArray) {
    if (values && count > 0) array_.assign(values, values + count);
}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant::CDDCommonVariant(CDDCommonVariant&& other) noexcept = default;
CDDCommonVariant::~CDDCommonVariant() = default;
CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other) = default;
CDDCommonVariant& CDDCommonVariant::operator=(CDDCommonVariant&& other) noexcept = default;

// The only way shown to make a Long. The kind matters to the arithmetic, where any Long operand
// makes an integral result Long.
CDDCommonVariant CDDCommonVariant::fromLong(ddlong value) {
    CDDCommonVariant v;
    v.kind_ = VariantKind::Long;
    v.integer_ = value;
    return v;
}

bool CDDCommonVariant::isIntegral() const {
    return kind_ == VariantKind::Int || kind_ == VariantKind::Long || kind_ == VariantKind::Bool;
}

bool CDDCommonVariant::isNumeric() const {
    return isIntegral() || kind_ == VariantKind::Float || kind_ == VariantKind::Double;
}

// No truncation happens here: a Double 2.5 gives 0, where getLong gives 2.
long long CDDCommonVariant::integralValue() const { return isIntegral() ? integer_ : 0; }

namespace {

// Cuts a double toward zero into the 32-bit range; NaN reads as 0.
ddlong toLong(double d) {
    if (std::isnan(d)) return 0;
    // Values beyond ddlong's range clamp to its limits instead of reaching an out-of-range cast,
    // so 1e300 gives the maximum and -1e300 the minimum.
    if (d >= static_cast<double>(std::numeric_limits<ddlong>::max())) return std::numeric_limits<ddlong>::max();
    if (d <= static_cast<double>(std::numeric_limits<ddlong>::min())) return std::numeric_limits<ddlong>::min();
    // The cast truncates toward zero: -2.7 gives -2.
    return static_cast<ddlong>(d);
}

}  // namespace

// String, Empty and LongArray give 0. Strings are not parsed, so "42" reads as 0.
ddlong CDDCommonVariant::getLong() const {
    if (isIntegral()) return static_cast<ddlong>(integer_);
    if (kind_ == VariantKind::Float || kind_ == VariantKind::Double) return toLong(real_);
    return 0;
}

int CDDCommonVariant::getInt() const { return getLong(); }

// NaN compares unequal to 0.0, so a NaN reads as true.
bool CDDCommonVariant::getBool() const {
    if (isIntegral()) return integer_ != 0;
    if (kind_ == VariantKind::Float || kind_ == VariantKind::Double) return real_ != 0.0;
    return false;
}

double CDDCommonVariant::getDouble() const {
    if (isIntegral()) return static_cast<double>(integer_);
    if (kind_ == VariantKind::Float || kind_ == VariantKind::Double) return real_;
    return 0.0;
}

float CDDCommonVariant::getFloat() const { return static_cast<float>(getDouble()); }

// Integral kinds print in decimal, with Bool true as "1". Reals print with %g to six significant
// digits, so 1234567.0 gives "1.23457e+06". Empty and LongArray give the empty string.
CStrPP CDDCommonVariant::getString() const {
    char buffer[64];
    switch (kind_) {
        case VariantKind::String:
            return text_;
        case VariantKind::Int:
        case VariantKind::Long:
        case VariantKind::Bool:
            std::snprintf(buffer, sizeof buffer, "%lld", integer_);
            return CStrPP(buffer);
        case VariantKind::Float:
        case VariantKind::Double:
            std::snprintf(buffer, sizeof buffer, "%g", real_);
            return CStrPP(buffer);
        case VariantKind::Empty:
        case VariantKind::LongArray:
            break;
    }
    return CStrPP();
}

namespace {

// -1, 0 or 1 for an ordered pair, or 2 when the two values have no order.
int compareValues(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // Integral pairs compare as long long without going through double, so large values keep full
    // precision. Bool true equals Int 1.
    if (a.isIntegral() && b.isIntegral()) {
        long long x = a.integralValue(), y = b.integralValue();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Mixed integral and real pairs compare as doubles, so Int 1 equals Double 1.0.
    if (a.isNumeric() && b.isNumeric()) {
        double x = a.getDouble(), y = b.getDouble();
        if (std::isnan(x) || std::isnan(y)) return 2;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.kind() == VariantKind::String && b.kind() == VariantKind::String) {
        int c = a.getString().str().compare(b.getString().str());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (a.kind() == VariantKind::Empty && b.kind() == VariantKind::Empty) return 0;
    // Arrays are only equal or unordered, never less or greater.
    if (a.kind() == VariantKind::LongArray && b.kind() == VariantKind::LongArray)
        return a.getLongArray() == b.getLongArray() ? 0 : 2;
    // Any other pair, such as String "3" against Int 3, has no order.
    return 2;
}

// Results outside ddlong's range come back as Double. Inside the range the kind is Long when
// asLong is set, otherwise Int.
CDDCommonVariant integralResult(long long value, bool asLong) {
    if (value < std::numeric_limits<ddlong>::min() || value > std::numeric_limits<ddlong>::max())
        return CDDCommonVariant(static_cast<double>(value));
    return asLong ? CDDCommonVariant::fromLong(static_cast<ddlong>(value)) : CDDCommonVariant(static_cast<int>(value));
}

}  // namespace

// An unordered pair (code 2) makes ==, <, >, <= and >= all false and != true. A NaN is therefore
// unequal even to itself.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == 0; }
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) != 0; }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == -1; }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == 1; }
bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    int c = compareValues(a, b);
    return c == -1 || c == 0;
}
bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    int c = compareValues(a, b);
    return c == 1 || c == 0;
}

// Any non-numeric operand gives Empty. Integral pairs subtract as long long and other numeric
// pairs as double, so Int 5 minus Double 0.5 gives Double 4.5.
CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    if (a.isIntegral() && b.isIntegral()) {
        // Any Long operand makes the result Long: Int 5 minus Long 3 gives Long 2, while Bool true
        // minus Int 1 gives Int 0.
        bool asLong = a.kind() == VariantKind::Long || b.kind() == VariantKind::Long;
        return integralResult(a.integralValue() - b.integralValue(), asLong);
    }
    return CDDCommonVariant(a.getDouble() - b.getDouble());
}

// Integral division by zero gives Empty. A divisor of 0 on the real path follows double
// arithmetic.
CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    if (!a.isNumeric() || !b.isNumeric()) return CDDCommonVariant();
    if (a.isIntegral() && b.isIntegral()) {
        long long x = a.integralValue(), y = b.integralValue();
        if (y == 0) return CDDCommonVariant();
        // Exact quotients stay integral: 6 / 3 gives Int 2, while 7 / 2 falls through to Double
        // 3.5.
        if (x % y == 0) {
            bool asLong = a.kind() == VariantKind::Long || b.kind() == VariantKind::Long;
            return integralResult(x / y, asLong);
        }
        return CDDCommonVariant(static_cast<double>(x) / static_cast<double>(y));
    }
    return CDDCommonVariant(a.getDouble() / b.getDouble());
}

// ------------------------------------------------------- named values

CDDNamedVariant::CDDNamedVariant() = default;
// The value is copied into the base, so a named variant answers every variant getter and operator.
// The name is a CStrPP copy that shares its block.
CDDNamedVariant::CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value)
    : CDDCommonVariant(value), name_(name) {}
CDDNamedVariant::~CDDNamedVariant() = default;

CDDNamedVariantList::CDDNamedVariantList() = default;
CDDNamedVariantList::CDDNamedVariantList(const CDDNamedVariantList&) = default;
CDDNamedVariantList::CDDNamedVariantList(CDDNamedVariantList&&) noexcept = default;
CDDNamedVariantList& CDDNamedVariantList::operator=(const CDDNamedVariantList&) = default;
CDDNamedVariantList& CDDNamedVariantList::operator=(CDDNamedVariantList&&) noexcept = default;
CDDNamedVariantList::~CDDNamedVariantList() = default;

// Appends at the end without checking names, so entries with equal names are all kept, in order.
void CDDNamedVariantList::Add(const CDDNamedVariant& entry) { entries_.push_back(entry); }

// Null for an empty list. With getNext this walks the entries in the order they were added.
const CDDNamedVariant* CDDNamedVariantList::getBegin() const { return entries_.empty() ? nullptr : &entries_.front(); }

// Works by address. An entry outside the list, or the last entry, gives null and ends the walk.
const CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* entry) const {
    if (entry == nullptr || entries_.empty()) return nullptr;
    const CDDNamedVariant* first = &entries_.front();
    if (entry < first || entry >= first + entries_.size()) return nullptr;
    const CDDNamedVariant* next = entry + 1;
    return next < first + entries_.size() ? next : nullptr;
}

CVBCollection::CVBCollection() = default;
CVBCollection::~CVBCollection() = default;
// Also appends without looking for an existing name.
void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value) { entries_.push_back({name, value}); }

// ------------------------------------------------------- definitions

CDDDefinition::CDDDefinition() = default;
CDDDefinition::CDDDefinition(ddlong id, const CStrPP& name, enumDDObjectKind kind) : id_(id), name_(name), kind_(kind) {}
CDDDefinition::CDDDefinition(const CDDDefinition& other) = default;
CDDDefinition::CDDDefinition(CDDDefinition&& other) noexcept = default;
CDDDefinition& CDDDefinition::operator=(const CDDDefinition& other) = default;
CDDDefinition& CDDDefinition::operator=(CDDDefinition&& other) noexcept = default;
CDDDefinition::~CDDDefinition() = default;

CDDDefinitionCollection::CDDDefinitionCollection() = default;
CDDDefinitionCollection::CDDDefinitionCollection(const CDDDefinitionCollection&) = default;
CDDDefinitionCollection& CDDDefinitionCollection::operator=(const CDDDefinitionCollection&) = default;
CDDDefinitionCollection::~CDDDefinitionCollection() = default;

CDDDefinitionSet::CDDDefinitionSet() = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
void CDDDefinitionSet::Insert(const CDDDefinition& definition) { append(definition); }

CDDVariableDefinitionSet::CDDVariableDefinitionSet() = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
void CDDVariableDefinitionSet::Insert(const CDDDefinition& definition) { append(definition); }

CDDDefinitionList::CDDDefinitionList() = default;
CDDDefinitionList::~CDDDefinitionList() = default;
// The two numeric arguments are ignored; only the definition is appended.
void CDDDefinitionList::Add(const CDDDefinition& definition, ddlong, ddlong) { append(definition); }

CDDTransactionRef::CDDTransactionRef(int number, const CDDDefinition& command) : number_(number), command_(command) {}
CDDTransactionRef::CDDTransactionRef(const CDDTransactionRef&) = default;
CDDTransactionRef::~CDDTransactionRef() = default;
