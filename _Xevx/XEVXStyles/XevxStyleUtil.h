#pragma once

#include "Tessary/GzDbDictionary.h"

// Copies a symbol style into another drawing, as XevtStyleUtilN::CopyStyle does, and gives the identity of the copy or
// null. A template drawing is not a symbol style: see XevxTemplateDrawing::CopyTemplateDrawing.
namespace XevxStyleUtil {

// Both are open, the dictionary for write. Once a copy is made, the dictionary is closed.
GZ_API GzDbObjectId CopyStyle(GzDbObject* style, GzDbDictionary* destination);
// Into the dictionary that corresponds to the style's own. Nothing stays open.
GZ_API GzDbObjectId CopyStyle(GzDbObjectId style, GzDbDatabase* destination);

}  // namespace XevxStyleUtil
