#pragma once

#include <cstdint>
#include <set>

#include "XEVTKemRoot/XevtBaseAttribute.h"
#include "XeVTCore/XEVTString.h"

// The numbers of one numbering, as the first number databases stored them. They come from files only, and reading adds
// to those that are there.
class GZ_API XevtASymbolNumberData : public XevtBaseAttribute {
 public:
  bool AddNumber(std::int32_t /*number*/) { return false; }
  bool DelNumber(std::int32_t /*number*/) { return false; }

  using EkIAttribute::GetValue;
  using EkIAttribute::SetValue;
  bool GetParamNum(std::int32_t parameter, int& count) override;
  const wchar_t* GetValue(std::int32_t parameter, int index) override;
  bool GetValue(std::int32_t parameter, std::int32_t& value, int index) override;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override;
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  // With more numbers than 16 bits can count, eInvalidInput and nothing written.
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;
  const wchar_t* GetLqfName() const override { return L"XEVT_SYMBOL_NUMBER_DATA"; }

 private:
  std::int32_t kind_ = -1;
  std::set<std::int32_t> numbers_;
  XEVTString prefix_;
};
