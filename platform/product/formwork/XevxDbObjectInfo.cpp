#include "XEVXDbBase/XevxDbObjectInfo.h"

#include <algorithm>
#include <utility>

void XevxDbObjectInfo::Add(std::int32_t id, const wchar_t* key, const wchar_t* label, Value initial) {
  const auto known = std::ranges::find(fields_, id, &Field::id);
  Field& field = known != fields_.end() ? *known : fields_.emplace_back();
  field = {id, key, label, std::move(initial)};
}
