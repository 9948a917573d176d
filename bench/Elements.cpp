// An element is a variable-line zone distribution with four boundary points, eight integers and eight reals.

#include <memory>
#include <vector>

#include "XEVRReinf/XevrClasses.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "bench/Measuring.h"
#include "bench/Sizes.h"

namespace {

constexpr int kPoints = 4;
constexpr std::int32_t kValues = 8;
constexpr std::int32_t kFirstReal = 1000;  // Holds the element's number.
// With eight values each, the reals take items 1000 to 1007 and the integers 2000 to 2007, so the
// two ranges do not meet.
constexpr std::int32_t kFirstInteger = 2000;

EkIEdFactory& Zones() { return Ekad::FactoryOf<XevrReDVarLineZone>(); }

// The boundary is an object of its own, reached through the zone's link and opened for write.
// Element 7 gets the points (7, 0, 0) to (7, 3, 0), and 7 in all sixteen parameters.
void Fill(XevrReinforcement& zone, std::int32_t number) {
  XevrObject* boundary = XevrObject::cast(zone.GetBoundaryLink().GetAccessor()->Open(GzDb::kForWrite));
  EkIAttribute* outline = boundary->GetAttribute(xevr::kAttrOutline, kNoIndex);
  for (int i = 0; i < kPoints; ++i) outline->SetValue(xevr::kItemPoint, GzGePoint3d{1.0 * number, 1.0 * i, 0}, i);

  EkIAttribute* parameters = zone.GetAttribute(xevr::kAttrParameters, kNoIndex);
  // The factor 1.0 makes the argument a double, so this stores reals while the next loop stores
  // integers.
  for (std::int32_t i = 0; i < kValues; ++i) parameters->SetValue(kFirstReal + i, 1.0 * number, kNoIndex);
  for (std::int32_t i = 0; i < kValues; ++i) parameters->SetValue(kFirstInteger + i, number, kNoIndex);
}

// Gives their entities.
std::vector<GzDbObjectId> AddElements(std::int64_t count) {
  EkIEdFactory& factory = Zones();
  std::vector<GzDbObjectId> entities;
  entities.reserve(count);
  // Numbers run from 0 to count - 1, which the sum in ReadEveryElement relies on.
  for (std::int32_t number = 0; number < count; ++number) {
    const std::unique_ptr<EkIDataEditor> editor(factory.CreateEditor(0, 0));
    editor->InitNew();
    Fill(*XevrReinforcement::cast(editor->GetObjectW()), number);
    Require(!entities.emplace_back(editor->AppendToDatabase()).isNull(), "write an element");
  }
  return entities;
}

void ReadEveryElement(std::int64_t count) {
  const std::unique_ptr<XevrITypeIterator<EkIData>> zones(Zones().CreateDataIterator(GzDb::kForRead));
  double sum = 0;
  for (zones->First(); zones->HasCurrent(); zones->Next()) {
    // Set to 0 for each element, so that a failed read cannot count the previous element's value
    // again.
    double value = 0;
    zones->GetCurrent()->GetValue(xevr::kAttrParameters, kFirstReal, value);
    sum += value;
  }
  // The numbers 0 to n - 1 add up to n(n - 1) / 2. For 1,000 elements the sum is 499,500, and
  // twice that is 1,000 * 999. Doubling avoids a division, and at 100,000 elements a double still
  // holds the figures exactly. This works only while the first reals are unchanged, so not after
  // Edit.
  Require(2 * sum == static_cast<double>(count * (count - 1)), "find every element");
}

void Create(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  Ekad ekad;
  double bytes = 0;
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    ekad.WorkOn(std::make_unique<GzDbDatabase>());
    // Read after the new drawing has replaced the last round's, so that freeing the old one does
    // not lower the difference.
    const double before = HeapBytes();
    state.ResumeTiming();
    AddElements(count);
    state.PauseTiming();
    bytes = HeapBytes() - before;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  // Bytes for each element, from the last round alone.
  state.counters["Memory"] = bytes / static_cast<double>(count);
}

void Edit(benchmark::State& state) {
  const Ekad ekad;
  const std::vector<GzDbObjectId> entities = AddElements(state.range(0));
  const std::unique_ptr<EkIDataEditor> editor(Zones().CreateEditor(0, 0));
  // Goes on rising through all rounds, so each write changes what is stored: in the first round
  // element 0 gets 1 and element 1 gets 2.
  double value = 0;
  for ([[maybe_unused]] const auto round : state) {
    for (const GzDbObjectId entity : entities) {
      editor->SetObjectId(entity);
      Require(editor->Open(GzDb::kForWrite), "open an element");
      Require(editor->GetData()->SetValue(xevr::kAttrParameters, kFirstReal, ++value), "set a value");
      // Closing is part of the edit and is timed with it.
      editor->Close(true);
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Iterate(benchmark::State& state) {
  const Ekad ekad;
  // Filled before the loop, so that only the reading is timed.
  AddElements(state.range(0));
  for ([[maybe_unused]] const auto round : state) ReadEveryElement(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Save(benchmark::State& state) {
  const Ekad ekad;
  AddElements(state.range(0));
  const std::filesystem::path file = ScratchFile(".drawing");
  // Every round writes over the same file, so its size below is that of a single save.
  for ([[maybe_unused]] const auto round : state) RequireFile(ekad.Drawing().saveAs(file), file);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["File"] = static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(state.range(0));
  std::filesystem::remove(file);
}

void Load(benchmark::State& state) {
  Ekad ekad;
  AddElements(state.range(0));
  const std::filesystem::path file = ScratchFile(".drawing");
  RequireFile(ekad.Drawing().saveAs(file), file);
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    // Lets go of the previous drawing while the clock stands, so that the loading time does not
    // include freeing it.
    ekad.WorkOn(nullptr);
    state.ResumeTiming();
    ekad.Open(file);
  }
  // Checks the drawing from the last round, outside the timing, before the file is removed.
  ReadEveryElement(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(file);
}

BENCHMARK(Create)->Apply(LargeDrawings);
BENCHMARK(Edit)->Apply(LargeDrawings);
BENCHMARK(Iterate)->Apply(LargeDrawings);
BENCHMARK(Save)->Apply(LargeDrawings);
BENCHMARK(Load)->Apply(LargeDrawings);

}  // namespace
