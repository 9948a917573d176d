/*
 * Measures axis symbols in two ways: giving a new axis its number, and drawing a model space full
 * of axes. AddAxes fills the drawing before the timing starts, and NewAxis serves both the filling
 * and the numbering benchmark.
 */
#include <memory>

#include "EkCommon/Opened.h"
#include "XEVTSymbolObj/axes/XevtSymbolAxis.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "bench/Sizes.h"
#include "platform/host/graphics/Recorder.h"

namespace {

// It has the next number.
std::unique_ptr<XevtSymbolAxis> NewAxis() {
  std::unique_ptr<XevtSymbolAxis> axis(XevtSymbolAxis::Create(/*arc=*/false, /*movable=*/true));
  // Makes room for two points, which AddAxes then sets by the indexes 0 and 1.
  Require(axis && axis->SetAttrNum(XevtAtt::kPoint, 2), "make an axis");
  return axis;
}

void AddAxes(std::int64_t count) {
  const Opened<GzDbBlockTableRecord> model(WorkingDatabase()->modelSpaceId(), GzDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    std::unique_ptr<XevtSymbolAxis> axis = NewAxis();
    for (const int end : {0, 1}) {
      // Axis 2 runs from (12000, 0, 0) to (12000, 20000, 0).
      axis->SetValue(XevtAtt::kPoint, XevtPar::kPoint, GzGePoint3d{6000.0 * i, 20000.0 * end, 0}, end);
    }
    GzDbObjectId id;
    Require(model->appendGzDbEntity(id, axis.get()) == Gzad::eOk, "append an axis");
    // Once appended, the axis belongs to the drawing, so it is closed and not deleted. If the
    // append fails, the pointer still owns it and frees it.
    axis.release()->close();
  }
}

void NextAxisNumber(benchmark::State& state) {
  const Ekad ekad;
  AddAxes(state.range(0));
  const std::wstring next = std::to_wstring(state.range(0) + 1);
  // The new axis is never appended and goes at the end of the statement, so each round expects the
  // same number: "101" after 100 axes.
  for ([[maybe_unused]] const auto round : state) Require(NewAxis()->GetAxisDescription() == next, "number an axis");
  state.SetItemsProcessed(state.iterations());
}

void DrawSymbols(benchmark::State& state) {
  const Ekad ekad;
  AddAxes(state.range(0));
  for ([[maybe_unused]] const auto round : state) {
    std::int64_t pieces = 0;
    stand_in::Recorder recorder([&pieces](const stand_in::Primitive&) { ++pieces; });
    // At least five pieces for each axis, so 500 for 100 axes; a drawing that comes out empty
    // cannot pass as a fast one.
    Require(recorder.DrawModelSpace(ekad.Drawing()) == Gzad::eOk && pieces >= 5 * state.range(0), "draw the axes");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(NextAxisNumber)->Apply(SmallDrawings);
BENCHMARK(DrawSymbols)->Apply(SmallDrawings);

}  // namespace
