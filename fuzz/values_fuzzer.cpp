// libFuzzer target: current values from the fuzzer's bytes, then the
// attributes and the validity of every item. Any crash, sanitizer report or
// leak is a finding; the module itself checks nothing here.
//
// Build with clang: cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DDTM_FUZZ=ON
//                  cmake --build build-fuzz --target dtm_values_fuzzer
// Run: build-fuzz/bin/dtm_values_fuzzer -max_total_time=600
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "calc/calculation.h"
#include "calc/item_catalogue.h"
#include "dtmhost/reference_host.h"

namespace {

// Reads the fuzzer's bytes front to back; when they run out, every read still returns, with
// whatever it got.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    // Big-endian over at most n bytes, stopping early at the end: with only 0x12 0x34 left,
    // take(4) returns 0x1234.
    std::uint32_t take(std::size_t n) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < n && size_ > 0; ++i, --size_) v = v << 8 | *data_++;
        return v;
    }
    // A length byte (0 to 255), clamped to the bytes left, then that many bytes; with no length
    // byte the text is empty.
    std::string text() {
        const std::size_t n = std::min<std::size_t>(take(1), size_);
        std::string s(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// The first byte, modulo 5, picks the variant's type; floats and doubles come from raw bits, so
// NaNs, infinities and denormals reach the module too.
CDDCommonVariant valueOf(Bytes& bytes) {
    switch (bytes.take(1) % 5) {
        case 0: return CDDCommonVariant(static_cast<int>(bytes.take(4)));
        case 1: {
            const std::uint32_t bits = bytes.take(4);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return CDDCommonVariant(f);
        }
        case 2: {
            const std::uint64_t bits = static_cast<std::uint64_t>(bytes.take(4)) << 32 | bytes.take(4);
            double d;
            std::memcpy(&d, &bits, sizeof d);
            return CDDCommonVariant(d);
        }
        case 3: return CDDCommonVariant(bytes.text().c_str());
        default: return CDDCommonVariant::fromLong(static_cast<ddlong>(bytes.take(4)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Host and calculation are built once and never deleted, so values set by earlier inputs stay
    // in the host for later ones.
    static dtmhost::ReferenceHost* host = [] {
        auto* h = new dtmhost::ReferenceHost;
        return h;
    }();
    static CAttributeCalculation* calc = [] {
        auto* c = new CAttributeCalculation;
        host->bindCalculation(c);
        c->attach(host);
        c->defineItems();
        return c;
    }();
    Bytes bytes(data, size);
    while (!bytes.empty()) {
        // Two bytes pick an ItemId from 1 to kLastItemId. A non-variable takes no value bytes, so
        // the next two bytes pick the next item.
        const ItemId id = static_cast<ItemId>(bytes.take(2) % kLastItemId) + 1;
        if (kItemCatalogue[id].kind == objectKindVariable) host->setValue(kItemCatalogue[id].name, valueOf(bytes));
    }
    for (ItemId id = 1; id <= kLastItemId; ++id) {
        // Each sweep works on a clone of the registered object, so what the calculation changes
        // never reaches the host's registration.
        std::unique_ptr<CDDObject> object(host->registered(id)->clone());
        calc->calculateAttributes5(host->context(), object.get());
        switch (kItemCatalogue[id].kind) {
            case objectKindVariable: calc->calculateVariableValidity(host->context(), object.get()); break;
            case objectKindMenu: calc->calculateMenuValidity(host->context(), object.get()); break;
            case objectKindMethod: calc->calculateMethodValidity(host->context(), object.get()); break;
            default: break;
        }
    }
    // Drops the calls recorded for this input, so the host's record does not grow from one input
    // to the next.
    host->clearCalls();
    return 0;
}
