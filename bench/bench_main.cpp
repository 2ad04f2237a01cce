// Figures of the module's main paths, with the reference host in-process:
// defining all items, and computing the attributes of every item once.
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/calculation.h"
#include "dtmhost/reference_host.h"

namespace {

void BM_DefineItems(benchmark::State& state) {
    for (auto _ : state) {
        dtmhost::ReferenceHost host;
        CAttributeCalculation calculation;
        calculation.attach(&host);
        calculation.defineItems();
        benchmark::DoNotOptimize(host.registeredObjects().size());
    }
}
BENCHMARK(BM_DefineItems)->Unit(benchmark::kMillisecond);

void BM_AttributeSweep(benchmark::State& state) {
    dtmhost::ReferenceHost host;
    CAttributeCalculation calculation;
    host.bindCalculation(&calculation);
    calculation.attach(&host);
    calculation.defineItems();
    std::vector<std::unique_ptr<CDDObject>> objects;
    for (const auto& registered : host.registeredObjects()) objects.emplace_back(registered->clone());
    for (auto _ : state) {
        for (auto& object : objects) {
            std::unique_ptr<CDDObject> copy(object->clone());
            benchmark::DoNotOptimize(calculation.calculateAttributes5(host.context(), copy.get()));
        }
        host.clearCalls();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objects.size()));
}
BENCHMARK(BM_AttributeSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
