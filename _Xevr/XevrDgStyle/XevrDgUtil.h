#pragma once

#include <vector>

#include "XevrDgStyle/XevrDgStyle.h"

// The drawing-generation styles of a drawing. A null database means the working one, and a null identity that the
// thing is missing or out of reach.
namespace XevrDgUtil {

GZ_API GzDbObjectId GetOrCreateXevrDgStylesDict(GzDbDatabase* database);

// Creates nothing. No style is the default until a caller makes it so.
GZ_API GzDbObjectId GetXevrDgDefaultStyle(GzDbDatabase* database);
// For a style of the working database, which it gives back.
GZ_API GzDbObjectId SetXevrDgDefaultStyle(const GzDbObjectId& style);

// Hands a new style to the working database, under a free name. On failure the style is still the caller's.
GZ_API GzDbObjectId AddXevrDgStyle(XevrDgStyle* style, const wchar_t* name);
// False when the drawing has no styles dictionary.
GZ_API bool GetXevrDgStyles(std::vector<GzDbObjectId>* ids, std::vector<XEVTString>* names, GzDbDatabase* database);

// These answer false, and change nothing, when the style cannot be opened or has no such element type.
GZ_API bool GetCDDLDataFromXevrDgStyleId(GzDbObjectId style, XevrDgEnums::ElementType type,
                                         XevrDgStyleDataDL::eAlign position, XevrDgStyleCommonDataDL& out);
GZ_API bool GetAdjoiningElementsStyleFromXevrDgStyleId(GzDbObjectId style, XevrDgStyleAdjoiningElements& out);
GZ_API bool SetAdjoiningElementsStyleFromXevrDgStyleId(GzDbObjectId style, const XevrDgStyleAdjoiningElements& in);

// kUnknown for a type that the style has no settings for.
GZ_API XevrDgEnums::ElementType GetDgObjType(XevtElement::Type type);

namespace _protected {

// Fills the style with the job's metric or imperial defaults, and scales it when the job's unit is "m" or "cm". The
// styles that it comes to refer to are saved in the working database. False without a style, and when the unit could
// not be converted; the style is then filled but not scaled.
GZ_API bool InitializeXevrDgStyleByDefaults(XevrDgStyle* style);

}  // namespace _protected
}  // namespace XevrDgUtil
