#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <optional>

#include "XEVRReinf/XevrNumbers.h"
#include "bench/Workplace.h"

namespace {

double HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void Create(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  std::optional<Workplace> place;
  double bytes = 0;
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    place.emplace();
    const double before = HeapBytes();
    state.ResumeTiming();
    place->AddZones(count);
    state.PauseTiming();
    bytes = HeapBytes() - before;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["Memory"] = bytes / static_cast<double>(count);
}

void Edit(benchmark::State& state) {
  const Workplace place;
  const std::vector<GzDbObjectId> entities = place.AddZones(state.range(0));
  const std::unique_ptr<EkIDataEditor> editor(place.Zones().CreateEditor(0, 0));
  double value = 0;
  for ([[maybe_unused]] const auto round : state) {
    for (const GzDbObjectId entity : entities) {
      editor->SetObjectId(entity);
      Require(editor->Open(GzDb::kForWrite), "a zone does not open");
      Require(editor->GetData()->SetValue(xevr::kAttrParameters, Workplace::kFirstReal, ++value), "a value is refused");
      editor->Close(true);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Iterate(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  const Workplace place;
  place.AddZones(count);
  for ([[maybe_unused]] const auto round : state) {
    const std::unique_ptr<XevrITypeIterator<EkIData>> zones(place.Zones().CreateDataIterator(GzDb::kForRead));
    double sum = 0;
    for (zones->First(); zones->HasCurrent(); zones->Next()) {
      double value = 0;
      zones->GetCurrent()->GetValue(xevr::kAttrParameters, Workplace::kFirstReal, value);
      sum += value;
    }
    Require(2 * sum == static_cast<double>(count * (count - 1)), "the walk missed a zone");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void DrawingSizes(benchmark::internal::Benchmark* sizes) {
  sizes->RangeMultiplier(10)->Range(1'000, 100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Create)->Apply(DrawingSizes);
BENCHMARK(Edit)->Apply(DrawingSizes);
BENCHMARK(Iterate)->Apply(DrawingSizes);

}  // namespace
