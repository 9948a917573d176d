#pragma once

#include "EkCommon/ClassRegistration.h"
#include "XEVTKemRoot/XevtObject.h"
#include "XEVTSymbolObj/base/HandOut.h"
#include "XeVTRoot/XevtAValue.h"

// What a drawing keeps for one kind of symbol: the name of its default style, XevtAtt::kDefaultStyleName.
class GZ_API XevtSymbolData : public XevtObject {
  EK_DECLARE_FILED_CLASS(XevtSymbolData);

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* filer) const override;

 protected:
  bool IsOpenedForWrite() const { return IsStoredAndWritable(*this); }

 private:
  XevtAString defaultStyleName_{L"Standard"};
};
