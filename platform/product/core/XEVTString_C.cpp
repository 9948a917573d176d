#include "XeVTCore/XEVTString_C.h"

#include "EkCommon/Text.h"

XEVTString_C::XEVTString_C(const XEVTString& text) : bytes_(ek_text::ToUtf8(text)) {}
