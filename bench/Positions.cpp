/*
 * Measures how position numbering behaves as a drawing holds more numbers. Associate times the
 * adding of one more description, and FreeNumber times the search for the first free number. Both
 * then compare that number with the count of descriptions, which proves that each one took a
 * number of its own.
 */
#include <memory>
#include <string>

#include "XEVRReinf/EkTTabletAsCtrlBase.h"
#include "XEVRReinf/XevrClasses.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "bench/Sizes.h"
#include "platform/host/filing/DrawingFile.h"

namespace {

// Each takes a position number of its own.
void AddDescriptions(std::int64_t count) {
  const std::unique_ptr<EkIDataEditor> editor(Ekad::FactoryOf<XevrReBarDDesc>().CreateEditor(0, 0));
  for (std::int64_t i = 0; i < count; ++i) {
    // The editor is reused; InitNew starts a new element in it for each round of the loop.
    editor->InitNew();
    Require(!editor->AppendToDatabase().isNull(), "write a description");
  }
}

std::int32_t FirstFreeNumber() {
  const std::unique_ptr<EkIAssociationCtrl> control(Ekad::FactoryOf<XevrAsTabletNumber>().CreateAssociationCtrl());
  // If nothing is read this stays 0, which no check below accepts.
  std::int32_t number = 0;
  control->GetPositionData()->GetValue(xevr::kAttrPositionRange, xevr::kItemFirstFreePosition, number);
  return number;
}

// Every round starts from the same drawing, whose last position is made anew so that its styles are loaded.
void Associate(benchmark::State& state) {
  Ekad ekad;
  AddDescriptions(state.range(0) - 1);
  std::string saved;
  Require(stand_in::DrawingFile::Encode(ekad.Drawing(), saved) == Gzad::eOk, "file the drawing");
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    std::unique_ptr<GzDbDatabase> drawing;
    Require(stand_in::DrawingFile::Decode(saved, drawing) == Gzad::eOk, "read the drawing");
    ekad.WorkOn(std::move(drawing));
    AddDescriptions(1);
    state.ResumeTiming();
    AddDescriptions(1);
  }
  // For a size of 100, the saved drawing has 99 descriptions. Each round adds one untimed and one
  // timed, which makes 101, so the first free number is 102.
  Require(FirstFreeNumber() == state.range(0) + 2, "number every description");
  state.SetItemsProcessed(state.iterations());
}

void FreeNumber(benchmark::State& state) {
  const Ekad ekad;
  AddDescriptions(state.range(0));
  // Nothing is added here, so every round finds the same number. The time includes making the
  // control.
  for ([[maybe_unused]] const auto round : state) Require(FirstFreeNumber() == state.range(0) + 1, "find the number");
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(Associate)->Apply(SmallDrawings);
BENCHMARK(FreeNumber)->Apply(SmallDrawings);

}  // namespace
