#include "app/Show.h"

#include <iomanip>
#include <map>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "app/Ekad.h"
#include "app/Failure.h"

namespace {

std::string ClassLabel(const GzDbObject& object) {
  const GzDbProxyObject* proxy = GzDbProxyObject::cast(&object);
  if (!proxy) return ek_text::ToUtf8(object.isA()->name());
  return ek_text::ToUtf8(proxy->originalClassName()) + " (unknown or newer; kept as it is)";
}

}  // namespace

void ListClasses(const GzDbDatabase& drawing, std::ostream& out) {
  const std::vector<GzDbObjectId> ids = drawing.objectIds();
  std::map<std::string, int> counts;
  for (const GzDbObjectId id : ids) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    Require(static_cast<bool>(object), "open an object of the drawing");
    ++counts[ClassLabel(*object)];
  }
  for (const auto& [label, count] : counts) out << std::setw(8) << count << "  " << label << '\n';
  out << std::setw(8) << ids.size() << "  objects in all\n";
}

void ShowDrawing(Ekad& ekad, const std::filesystem::path& drawing, const std::filesystem::path& picture,
                 std::ostream& out) {
  std::error_code unknown;
  if (!picture.empty() && std::filesystem::equivalent(picture, drawing, unknown)) {
    throw Failure(picture.string() + ": is the drawing itself, which the picture would replace");
  }
  ekad.Open(drawing);
  ListClasses(ekad.Drawing(), out);
  if (!picture.empty()) ekad.WriteSvg(picture);
}
