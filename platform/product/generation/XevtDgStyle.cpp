#include "XEVTKemRoot/XevtDgStyle.h"

#include "EkCommon/KpfFields.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevtDgStyle, XevtObject);

Gzad::ErrorStatus XevtDgStyle::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtObject::kpfInFields(filer));
  reader.Field(userName_);
  return reader.Status();
}

Gzad::ErrorStatus XevtDgStyle::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtObject::kpfOutFields(filer));
  writer.Field(userName_);
  return writer.Status();
}
