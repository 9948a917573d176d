#include "XEVTAppSet/XEVTLengthUnits.h"

#include <optional>

#include "platform/host/Probes.h"

namespace {

std::optional<double> Millimetres(const XEVTString& unit) {
  static constexpr struct {
    const wchar_t* name;
    double millimetres;
  } kUnits[] = {{L"mm", 1}, {L"cm", 10}, {L"dm", 100}, {L"m", 1000}, {L"in", 25.4}, {L"ft", 304.8}};
  for (const auto& known : kUnits) {
    if (unit == known.name) return known.millimetres;
  }
  return std::nullopt;
}

}  // namespace

bool ConvertLengthValue(const XEVTString& from, const XEVTString& to, double value, double& result) {
  const std::optional<double> source = Millimetres(from);
  const std::optional<double> target = Millimetres(to);
  if (!source || !target || probes::Refuses(probes::kConvert)) return false;
  result = value * *source / *target;
  return true;
}
