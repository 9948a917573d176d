#pragma once

#include "XEVTKemRoot/XevtObject.h"
#include "XeVTCore/XEVTString.h"

// A style: an object with a name that the user chose. In the drawing format it files that name after its base's data,
// in the interchange format nothing.
class GZ_API XevtBaseStyle : public XevtObject {
  GZ_DECLARE_CLASS(XevtBaseStyle);

  XevtBaseStyle() = default;
  XevtBaseStyle(const XevtBaseStyle&) = default;

  const XEVTString& GetUserName() const { return userName_; }
  void SetUserName(const XEVTString& name);

  // Gives a new style the starting values that depend on its drawing. None here.
  virtual void InitDefaults(GzDbDatabase* database);
  // Assigns the user name only.
  virtual XevtBaseStyle& operator=(const XevtBaseStyle& source);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  XEVTString userName_;
};
