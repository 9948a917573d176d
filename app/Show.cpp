#include "app/Show.h"

#include <iomanip>
#include <map>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "app/Failure.h"

namespace {

std::string ClassLabel(const GzDbObject& object) {
  const GzDbProxyObject* proxy = GzDbProxyObject::cast(&object);
  if (!proxy) return ek_text::ToUtf8(object.isA()->name());
  return ek_text::ToUtf8(proxy->originalClassName()) + " (unknown or newer; kept as it is)";
}

}  // namespace

void Show(const std::filesystem::path& file, std::ostream& out) {
  std::unique_ptr<GzDbDatabase> drawing;
  Require(GzDbDatabase::load(file, drawing), file);

  const std::vector<GzDbObjectId> ids = drawing->objectIds();
  std::map<std::string, int> counts;
  for (const GzDbObjectId id : ids) {
    const Opened<GzDbObject> object(id, GzDb::kForRead);
    Require(object.Status(), file);
    ++counts[ClassLabel(*object)];
  }
  out << file.string() << ": " << ids.size() << " objects\n";
  for (const auto& [label, count] : counts) out << std::setw(8) << count << "  " << label << '\n';
}
