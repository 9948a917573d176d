#include "app/FormworkSymbols.h"

namespace {

constexpr const wchar_t* kAppName = L"EkadSample";

}  // namespace

EK_DEFINE_FILED_CLASS(SampleHole, XevtSymbolHoleBase, L"SAMPLE_HOLE", kAppName);
EK_DEFINE_FILED_CLASS(SampleHoleCast, XevtSymbolHoleCastBase, L"SAMPLE_HOLE_CAST", kAppName);
EK_DEFINE_FILED_CLASS(SamplePlateDirection, XevtSymbolPlateMainDirection, L"SAMPLE_PLATE_DIRECTION", kAppName);

FormworkSymbols::FormworkSymbols() { ek_class::Register<SampleHole, SampleHoleCast, SamplePlateDirection>(classes_); }

FormworkSymbols::~FormworkSymbols() {
  for (const GzRxClass* record : classes_) deleteGzRxClass(record);
}
