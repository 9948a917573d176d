#include "XEVTSymbolObj/levels/ElevationRecords.h"

#include "XEVTSymbolObj/SymbolNumbers.h"

namespace {

using Field = XevtTableRecord::Field;
using Layout = XevtTableRecord::Layout;

constexpr std::int32_t kNoParameter = 0;

constexpr Field kSingleCoteFields[] = {
    {XevtPar::kPoint, &XevtASingleCote::point},
    {XevtPar::kCoteLevel, &XevtASingleCote::level},
    {XevtPar::kString, &XevtASingleCote::text},
    {XevtPar::kCoteIsMain, &XevtASingleCote::isMain},
    {XevtPar::kCoteIsInverted, &XevtASingleCote::isInverted},
};
constexpr Layout kSingleCote{L"XEVT_SINGLE_COTE", 1, LqfSupport::kNone, kSingleCoteFields};

constexpr Field kLevelFields[] = {
    {XevtPar::kPoint, &XevtALevel::point},
    {XevtPar::kCoteLevel, &XevtALevel::level},
    {XevtPar::kString, &XevtALevel::text},
    {kNoParameter, &XevtALevel::noValue, XevtTableRecord::kNoGroup, 2},
};
constexpr Layout kLevel{L"XEVT_LEVEL", 2, LqfSupport::kNone, kLevelFields};

}  // namespace

XevtASingleCote::XevtASingleCote() : XevtAElevation(kSingleCote) {}

bool XevtASingleCote::SetValue(std::int32_t parameter, std::int32_t value, int index) {
  return XevtTableRecord::SetValue(parameter, value != 0 ? 1 : 0, index);
}

XevtALevel::XevtALevel() : XevtAElevation(kLevel) {}
