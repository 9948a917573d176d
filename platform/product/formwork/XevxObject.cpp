#include "XEVXRoot/XevxObject.h"

#include "XEVXDbBase/XevxDbDictionary.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevxObject, XevtObject);
GZ_DEFINE_CLASS(XevxDictionary, XevtDictionaryObject);
GZ_DEFINE_CLASS(XevxDbDictionary, XevxDictionary);

const wchar_t* XevxObject::GetName() const { return L"XEVX_OBJ_OBJECT"; }
