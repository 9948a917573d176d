#include "XeVTCore/EkIAttribute.h"

namespace {

template <class T>
bool NoValue(T& value) {
  value = T{};
  return false;
}

}  // namespace

bool EkIAttribute::GetParamNum(std::int32_t, int& count) {
  count = -1;
  return false;
}

bool EkIAttribute::SetParamNum(std::int32_t, int) { return false; }

bool EkIAttribute::GetValue(std::int32_t, GzDbObjectId& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGeMatrix3d& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGeMatrix2d& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGeVector3d& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGeVector2d& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGePoint3d& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, GzGePoint2d& value, int) { return NoValue(value); }
const wchar_t* EkIAttribute::GetValue(std::int32_t, int) { return nullptr; }
bool EkIAttribute::GetValue(std::int32_t, EkIData*& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, double& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, std::int32_t& value, int) { return NoValue(value); }
bool EkIAttribute::GetValue(std::int32_t, EkWord& value, int) { return NoValue(value); }

bool EkIAttribute::SetValue(std::int32_t, GzDbObjectId, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGeMatrix3d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGeMatrix2d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGeVector3d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGeVector2d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGePoint3d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, GzGePoint2d, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, EkIData*, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, const wchar_t*, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, double, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, std::int32_t, int) { return false; }
bool EkIAttribute::SetValue(std::int32_t, EkWord, int) { return false; }
