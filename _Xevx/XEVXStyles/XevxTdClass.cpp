#include "XEVXStyles/XevxTdClass.h"

#include "XeVTCore/XEVTObjectMaps.h"

XEVTString xevx_td::Quoted(const wchar_t* name) { return XEVTString(L"\"") + name + L"\""; }

const wchar_t* xevx_td::ObjectName(std::int32_t number) {
  return GetObjectMaps(kContextFormwork)->Num2Obj(number).c_str();
}
