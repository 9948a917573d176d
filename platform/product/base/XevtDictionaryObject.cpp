#include "XEVTKemRoot/XevtDictionaryObject.h"

#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XeVTDbDictBase, GzDbDictionary);
GZ_DEFINE_CLASS(XevtDictionaryObject, XeVTDbDictBase);

const wchar_t* XevtDictionaryObject::GetName() const { return L"XEVT_OBJ_DICTIONARY"; }

EkIData* XevtDictionaryObject::Clone() {
  const GzRxClass* own = isA();
  return own ? cast(own->create()) : nullptr;
}

void XevtDictionaryObject::CopyFrom(EkIData* /*source*/) {}
