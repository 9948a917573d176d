#include "XEVTKemRoot/XevtDgStyleDict.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/Opened.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevtDgStyleDict, XevtDictionaryObject);

GzDbObjectId XevtDgStyleDict::Add(GzDbObjectId dictionary, XevtDgStyle* style, const wchar_t* name) {
  if (!style || !name) return {};
  const Opened<XevtDgStyleDict> styles(dictionary, GzDb::kForWrite);
  GzDbObjectId id;
  if (!styles || styles->setAt(name, style, id) != Gzad::eOk) return {};
  style->userName_ = name;
  style->close();
  return id;
}

GzDbObjectId XevtDgStyleDict::GetDefaultDgStyleId() const {
  assertReadEnabled();
  return default_.isErased() ? GzDbObjectId() : default_;
}

bool XevtDgStyleDict::SetDefaultDgStyleId(GzDbObjectId style) {
  if (!style.isNull() && !Holds(style)) return false;
  assertWriteEnabled();
  default_ = style;
  return true;
}

bool XevtDgStyleDict::Holds(GzDbObjectId style) const {
  GzDbDictionaryIterator entry(*this);
  while (!entry.done() && entry.objectId() != style) entry.next();
  return !entry.done();
}

Gzad::ErrorStatus XevtDgStyleDict::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtDictionaryObject::kpfInFields(filer));
  reader.HardPointer(default_);
  return reader.Status();
}

Gzad::ErrorStatus XevtDgStyleDict::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtDictionaryObject::kpfOutFields(filer));
  writer.HardPointer(default_);
  return writer.Status();
}
