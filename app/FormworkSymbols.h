#pragma once

#include <vector>

#include "XEVTSymbolObj/holes/XevtSymbolHoleBase.h"
#include "XEVTSymbolObj/holes/XevtSymbolHoleCastBase.h"
#include "XEVTSymbolObj/plates/XevtSymbolPlateMainDirection.h"

// The host cannot make these three symbols from a file: a module that stores them derives classes of its own. This
// program does so in the place of the product's formwork modules.

class SampleHole final : public XevtSymbolHoleBase {
  EK_DECLARE_FILED_CLASS(SampleHole);
};

class SampleHoleCast final : public XevtSymbolHoleCastBase {
  EK_DECLARE_FILED_CLASS(SampleHoleCast);
};

class SamplePlateDirection final : public XevtSymbolPlateMainDirection {
  EK_DECLARE_FILED_CLASS(SamplePlateDirection);
};

// Keeps them registered. The symbol module is started first.
class FormworkSymbols {
 public:
  FormworkSymbols();
  FormworkSymbols(const FormworkSymbols&) = delete;
  FormworkSymbols& operator=(const FormworkSymbols&) = delete;
  ~FormworkSymbols();

 private:
  std::vector<GzRxClass*> classes_;
};
