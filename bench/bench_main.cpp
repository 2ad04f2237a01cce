// Figures of the module's main paths, in-process: defining all items, and
// computing the attributes of every item once. Each runs against two hosts:
// the reference host, which copies every registration and records every
// call, and a minimal host that accepts registrations and answers reads with
// no bookkeeping, so that the module's own cost shows apart from the host's.
// The attribute sweeps also time what a host pays per item (clone the
// object, calculate, delete), and every figure reports the allocations of
// one run ("allocs", "bytes"): the sweeps count only those made during the
// module's calls (with the host's answers), not the host's clones. One more
// figure reads (parses) a registry file of 1 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "dtmhost/reference_host.h"
#include "win/registry.h"

// Every allocation of the process goes through these: the module and the
// model library allocate with the program's operator new.
namespace alloc_count {
// Counting is on while `counting` is set; the benchmark runs on one thread.
bool counting = false;
std::size_t allocations = 0;
std::size_t bytes = 0;
}  // namespace alloc_count

namespace {

void* allocate(std::size_t size) {
    if (alloc_count::counting) {
        ++alloc_count::allocations;
        alloc_count::bytes += size;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Counts the allocations made while it is alive.
class CountAllocations {
public:
    CountAllocations() { alloc_count::counting = true; }
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
    ~CountAllocations() { alloc_count::counting = false; }
};

// Puts the allocations counted since it was made into the figure, per run.
class AllocationFigures {
public:
    AllocationFigures() { alloc_count::allocations = alloc_count::bytes = 0; }
    void report(benchmark::State& state) const {
        const double runs = static_cast<double>(state.iterations());
        state.counters["allocs"] = static_cast<double>(alloc_count::allocations) / runs;
        state.counters["bytes"] = static_cast<double>(alloc_count::bytes) / runs;
    }
};

// Accepts registrations, keeping only each variable's type (for the zero of
// its type as its value) and one skeleton per item (the objects a sweep
// asks for); answers every read with a new object and nothing recorded.
class MinimalHost : public IAttributeCalculationHost, public AttributeServer, public ErrorLog {
public:
    MethodContext* createMethodContext(CalculationContext) override { return nullptr; }
    AttributeServer* getServer() override { return this; }
    ErrorLog* getErrorLog() override { return this; }

    void registerObject(CDDObject* skeleton) override {
        const CDDDefinition* d = skeleton->getcDefinition();
        if (keepSkeletons) skeletons.emplace_back(skeleton->clone());
        ++registrations;
        if (auto* variable = dynamic_cast<const CDDVariable*>(skeleton); variable && variable->typeInfo()) {
            if (static_cast<size_t>(d->getID()) >= types.size()) types.resize(static_cast<size_t>(d->getID()) + 1, -1);
            types[static_cast<size_t>(d->getID())] = variable->typeInfo()->getType();
        }
    }
    void registerRequest(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerReply(CDDTransactionRef*, CDDDefinitionSet*) override {}
    void registerDependents(CDDDefinition*, CDDDefinitionSet*) override {}

    CDDBlock* getBlock(CalculationContext, CDDDefinition* block) override { return new CDDBlock(*block, blockKind0); }
    CDDCollection* getCollection(CalculationContext, CDDDefinition* collection) override {
        return new CDDCollection(*collection);
    }
    CDDObject* getMemberObject(CalculationContext, CDDCollection* collection, CStrPP member) override {
        CDDMemberSet* members = collection->getMemberSet();
        CDDMember* found = members ? members->getItem(member) : nullptr;
        if (found == nullptr || !found->definition()) return new CDDVariable(CDDDefinition());
        return newObjectOfKind(*found->definition());
    }
    CDDCommonVariant* getVariableValue(CalculationContext, CDDDefinition* variable) override {
        const auto id = static_cast<size_t>(variable->getID());
        switch (id < types.size() ? types[id] : -1) {
            case varTypeFloat: return new CDDCommonVariant(0.0f);
            case varTypeString: return new CDDCommonVariant("");
            default: return new CDDCommonVariant(0);
        }
    }
    void reportError(const CStrPP&) override {}

    bool keepSkeletons = false;
    int registrations = 0;
    std::vector<std::unique_ptr<CDDObject>> skeletons;

private:
    std::vector<int> types;  // by ItemId; -1 for no variable
};

template <class Host>
int registrationsOf(const Host& host);
template <>
int registrationsOf(const dtmhost::ReferenceHost& host) {
    return static_cast<int>(host.registeredObjects().size());
}
template <>
int registrationsOf(const MinimalHost& host) {
    return host.registrations;
}

template <class Host>
void BM_DefineItems(benchmark::State& state) {
    AllocationFigures figures;
    for (auto _ : state) {
        Host host;
        CAttributeCalculation calculation;
        calculation.attach(&host);
        {
            CountAllocations count;
            calculation.defineItems();
        }
        if (registrationsOf(host) != kLastItemId) state.SkipWithError("not every item was registered");
        benchmark::DoNotOptimize(registrationsOf(host));
    }
    figures.report(state);
}
BENCHMARK_TEMPLATE(BM_DefineItems, dtmhost::ReferenceHost)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_DefineItems, MinimalHost)->Unit(benchmark::kMillisecond);

void BM_AttributeSweep_ReferenceHost(benchmark::State& state) {
    dtmhost::ReferenceHost host;
    CAttributeCalculation calculation;
    host.bindCalculation(&calculation);
    calculation.attach(&host);
    calculation.defineItems();
    std::vector<std::unique_ptr<CDDObject>> objects;
    for (const auto& registered : host.registeredObjects()) objects.emplace_back(registered->clone());
    AllocationFigures figures;
    for (auto _ : state) {
        for (auto& object : objects) {
            std::unique_ptr<CDDObject> copy(object->clone());
            CountAllocations count;
            benchmark::DoNotOptimize(calculation.calculateAttributes5(host.context(), copy.get()));
        }
        host.clearCalls();
    }
    figures.report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_AttributeSweep_ReferenceHost)->Unit(benchmark::kMillisecond);

// A minimal host for which the module defined its items, keeping a skeleton
// of each.
struct DefinedMinimalHost {
    MinimalHost host;
    CAttributeCalculation calculation;

    explicit DefinedMinimalHost(benchmark::State& state) {
        host.keepSkeletons = true;
        calculation.attach(&host);
        calculation.defineItems();
        if (host.skeletons.size() != static_cast<std::size_t>(kLastItemId))
            state.SkipWithError("not every item was registered");
    }
};

void BM_AttributeSweep_MinimalHost(benchmark::State& state) {
    DefinedMinimalHost defined(state);
    MinimalHost& host = defined.host;
    CAttributeCalculation& calculation = defined.calculation;
    // The host's own work, making the objects it asks for and deleting them
    // afterwards, stays out of the figure: only the module's requests count.
    std::vector<std::unique_ptr<CDDObject>> objects(host.skeletons.size());
    AllocationFigures figures;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < objects.size(); ++i) objects[i].reset(host.skeletons[i]->clone());
        state.ResumeTiming();
        {
            CountAllocations count;
            for (auto& object : objects)
                benchmark::DoNotOptimize(calculation.calculateAttributes5(nullptr, object.get()));
        }
        state.PauseTiming();
        for (auto& object : objects) object.reset();
        state.ResumeTiming();
    }
    figures.report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(host.skeletons.size()));
}
BENCHMARK(BM_AttributeSweep_MinimalHost)->Unit(benchmark::kMillisecond);

// What a host pays per item: it clones its object of the item, lets the
// module calculate the attributes, reads them and deletes the object.
void BM_AttributeSweep_HostPays(benchmark::State& state) {
    DefinedMinimalHost defined(state);
    MinimalHost& host = defined.host;
    CAttributeCalculation& calculation = defined.calculation;
    AllocationFigures figures;
    for (auto _ : state) {
        for (const auto& skeleton : host.skeletons) {
            std::unique_ptr<CDDObject> object(skeleton->clone());
            CountAllocations count;
            benchmark::DoNotOptimize(calculation.calculateAttributes5(nullptr, object.get()));
        }
    }
    figures.report(state);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(host.skeletons.size()));
}
BENCHMARK(BM_AttributeSweep_HostPays)->Unit(benchmark::kMillisecond);

// A registry file of 1 MB as a test bench may keep it: one key with many
// values (a device's settings), thousands of module keys with a few values
// each, and comments before some keys and values.
std::string registryFileOf1MB() {
    std::string text = "; the test bench\nREGEDIT4\n\n; the settings of one device\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\Settings]\n";
    for (int v = 0; v < 12000; ++v) {
        const std::string n = std::to_string(v);
        if (v % 10 == 0) text += "; setting " + n + "\n";
        text += "\"Setting" + n + "\"=\"value " + n + "\"\n";
    }
    text += "\n";
    for (int k = 0; text.size() < (1u << 20); ++k) {
        const std::string n = std::to_string(k);
        if (k % 10 == 0) text += "; module " + n + "\n";
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Morrowgen\\PB\\DTMs\\E15\\Module " + n + "]\n\"DLLPATH\"=\"C:\\\\DTMs\\\\module" + n +
                ".dll\"\n\"BottomBarStyle\"=dword:00000001\n\n";
    }
    return text;
}

// A registry file of about the same size of deep keys: 1,000 keys as deep
// as the registry allows (512 levels of one character each), parting within
// their first four levels, a value each.
std::string deepRegistryFileOf1MB() {
    std::string text = "REGEDIT4\n\n";
    for (int k = 0; k < 1000; ++k) {
        std::string path = "HKEY_LOCAL_MACHINE";
        for (const char digit : std::to_string(1000 + k).substr(1)) path += std::string("\\") + digit;
        for (int level = 5; level <= 512; ++level) path += "\\x";
        text += "[" + path + "]\n\"Value\"=\"" + std::to_string(k) + "\"\n\n";
    }
    return text;
}

// Reading a registry file (flat or deep).
void BM_ReadRegistryFile(benchmark::State& state, std::string (*makeFile)()) {
    const std::string text = makeFile();
    AllocationFigures figures;
    for (auto _ : state) {
        win::RegistryContents contents;
        std::string error;
        bool read = false;
        {
            CountAllocations count;
            read = win::parseRegistryFile(text, contents, error);
        }
        if (!read) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(contents.keys().size());
    }
    figures.report(state);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ReadRegistryFile, flat, registryFileOf1MB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRegistryFile, deep, deepRegistryFileOf1MB)->Unit(benchmark::kMillisecond);

// Rewriting it unchanged: reading and writing it back.
void BM_RewriteRegistryFile(benchmark::State& state, std::string (*makeFile)()) {
    const std::string text = makeFile();
    AllocationFigures figures;
    for (auto _ : state) {
        win::RegistryContents contents;
        std::string error;
        std::string written;
        {
            CountAllocations count;
            if (win::parseRegistryFile(text, contents, error)) written = win::formatRegistryFile(contents);
        }
        if (written.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(written.size());
    }
    figures.report(state);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_RewriteRegistryFile, flat, registryFileOf1MB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RewriteRegistryFile, deep, deepRegistryFileOf1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
