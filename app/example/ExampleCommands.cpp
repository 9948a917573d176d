// A command library: each command is a function without arguments, exported under the command's global name.

#include <optional>
#include <string>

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
