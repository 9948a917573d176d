#include "XEVTKemRoot/XevtObject.h"

#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XeVTDbObjectBase, GzDbObject);
GZ_DEFINE_CLASS(XevtObject, XeVTDbObjectBase);

EkIData* XevtObject::Clone() { return static_cast<XevtObject*>(clone()); }

void XevtObject::CopyFrom(EkIData* source) {
  if (const auto* object = dynamic_cast<const XevtObject*>(source)) copyFrom(*object);
}

bool XevtObject::RefreshObject() { return true; }

EkIObjectValidator* XevtObject::CreateValidator() { return nullptr; }
