// A command library: each command is a function without arguments, exported under the command's global name. It runs
// inside the host, which has loaded the modules that it uses. A command that cannot do its work throws.

#include <optional>
#include <stdexcept>
#include <string>

#include "Distribution.h"
#include "Tessary/GzDbDatabase.h"
#include "Tessary/GzUtPrintf.h"
#include "XEVTAppCore/XevtLogUtl.h"

namespace {

std::optional<std::size_t> ModelSpaceSize() {
  const GzDbDatabase* drawing = gzdbHostApplicationServices()->workingDatabase();
  GzDbBlockTableRecord* modelSpace = nullptr;
  if (!drawing || gzdbOpenAs(modelSpace, drawing->modelSpaceId(), GzDb::kForRead) != Gzad::eOk) return std::nullopt;
  const std::size_t size = modelSpace->entityIds().size();
  modelSpace->close();
  return size;
}

}  // namespace

extern "C" GZ_API void CountEntities() {
  const XevtLogActionScope action(L"CountEntities");
  const std::optional<std::size_t> count = ModelSpaceSize();
  const XEVTString report =
      count ? L"Entities in the model space: " + std::to_wstring(*count) : L"There is no drawing that can be read.";
  XevtGetLogUtl()->WriteLn(report);
  gzutPrintf(L"%ls\n", report.c_str());
}

// Lays a distribution over a room of 6 by 4.5 metres.
extern "C" GZ_API void DrawDistribution() {
  const GzGePoint3d outline[] = {{0, 0, 0}, {6000, 0, 0}, {6000, 4500, 0}, {0, 4500, 0}};
  if (CreateDistribution(outline).isNull()) throw std::runtime_error("cannot make a distribution here");
  gzutPrintf(L"A distribution over %zu corners\n", std::size(outline));
}
