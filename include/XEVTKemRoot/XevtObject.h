#pragma once

#include "Tessary/GzDbObject.h"
#include "XeVTCore/EkIData.h"

class EkIObjectValidator;

class GZ_API XeVTDbObjectBase : public GzDbObject {
  GZ_DECLARE_CLASS(XeVTDbObjectBase);
};

// The base of the product's objects that are not drawn. It files nothing of its own.
class GZ_API XevtObject : public XeVTDbObjectBase, public EkIData {
  GZ_DECLARE_CLASS(XevtObject);

  // Both go through the drawing format, so they carry all that a derived class files.
  EkIData* Clone() override;
  void CopyFrom(EkIData* source) override;

  // Brings derived data up to date. Nothing to do here: true.
  virtual bool RefreshObject();
  // The caller owns it. None here: null.
  virtual EkIObjectValidator* CreateValidator();
};
