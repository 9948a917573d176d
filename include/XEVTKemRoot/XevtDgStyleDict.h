#pragma once

#include "XEVTKemRoot/XevtDgStyle.h"
#include "XEVTKemRoot/XevtDictionaryObject.h"

// One application's drawing-generation styles by name, and which of them is the default.
class GZ_API XevtDgStyleDict : public XevtDictionaryObject {
  GZ_DECLARE_CLASS(XevtDgStyleDict);

  static constexpr const wchar_t* XevrDgStyleDictName = L"XEVR_DG_STYLES";

  // Stores a new style under a free name and closes it; the drawing then owns it. On failure the identity is null and
  // the style is still the caller's.
  static GzDbObjectId Add(GzDbObjectId dictionary, XevtDgStyle* style, const wchar_t* name);

  // Null when none was chosen, or that style is erased.
  GzDbObjectId GetDefaultDgStyleId() const;
  // False for anything but an entry of this dictionary or the null identity.
  bool SetDefaultDgStyleId(GzDbObjectId style);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  bool Holds(GzDbObjectId style) const;

  GzDbObjectId default_;
};
