#pragma once

#include <vector>

#include "Tessary/GzDbObjectId.h"
#include "XeVTCore/XEVTString.h"

// A drawing has one root dictionary for drawing generation, and in it an XevtDgStyleDict for each application.
// A null identity means that the thing is missing or out of reach. Only what says "Create" creates anything.
namespace XevtDgUtil {

GZ_API GzDbObjectId GetOrCreateRootDgDict(GzDbDatabase* database);

namespace _protected {

GZ_API GzDbObjectId GetRootDgDict(GzDbDatabase* database);
GZ_API GzDbObjectId GetXevRSXDgStylesDict(const wchar_t* name, GzDbObjectId root);
GZ_API GzDbObjectId CreateXevRSXDgStylesDict(const wchar_t* name, GzDbObjectId root);

// Gives the style back once it is the default. Null, and no change, when it is not in that dictionary.
GZ_API GzDbObjectId SetXevRSXDgDefaultStyle(GzDbDatabase* database, const wchar_t* name, GzDbObjectId style);
// Replaces the lists, either of which may be null, by the styles in the order of adding. False, with empty lists, when
// there is no such dictionary.
GZ_API bool GetXevRSXDgStyles(GzDbDatabase* database, const wchar_t* name, std::vector<GzDbObjectId>* ids,
                              std::vector<XEVTString>* names);

}  // namespace _protected
}  // namespace XevtDgUtil
