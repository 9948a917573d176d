#include "XEVTKemRoot/XevtBaseStyle.h"

#include "EkCommon/KpfFields.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevtBaseStyle, XevtObject);

void XevtBaseStyle::SetUserName(const XEVTString& name) {
  assertWriteEnabled();
  userName_ = name;
}

void XevtBaseStyle::InitDefaults(GzDbDatabase* /*database*/) {}

XevtBaseStyle& XevtBaseStyle::operator=(const XevtBaseStyle& source) {
  userName_ = source.userName_;
  return *this;
}

Gzad::ErrorStatus XevtBaseStyle::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtObject::kpfInFields(filer));
  reader.Field(userName_);
  return reader.Status();
}

Gzad::ErrorStatus XevtBaseStyle::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtObject::kpfOutFields(filer));
  writer.Field(userName_);
  return writer.Status();
}
