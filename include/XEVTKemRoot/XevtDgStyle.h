#pragma once

#include <set>

#include "XEVTKemRoot/XevtObject.h"
#include "XeVTCore/XEVTString.h"

// The base of every application's drawing-generation style. It files its user name after its base's data.
class GZ_API XevtDgStyle : public XevtObject {
  GZ_DECLARE_CLASS(XevtDgStyle);

  // The name under which the style was added to its dictionary; empty until then.
  const XEVTString& GetUserName() const { return userName_; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

  // Multiplies the lengths that follow the job's unit.
  virtual bool ScaleObject(double factor, bool flag) = 0;
  // Adds the identities of the objects that the style refers to.
  virtual void GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) = 0;

 private:
  friend class XevtDgStyleDict;

  XEVTString userName_;
};
