#pragma once

#include "Tessary/GzDbDictionary.h"

// Copies symbol styles between drawings, with the text styles and line types that they refer to. Every failure gives
// the null identity; table records that were copied before it stay.
namespace XevtStyleUtilN {

// Stores a copy of the open style in a style dictionary that is open for write, under a name that is free there.
// Once the copy of a symbol style is made, this closes the dictionary; after an earlier failure it is still open.
GZ_API GzDbObjectId CopyStyle(GzDbObject* style, GzDbDictionary* destination);

// The same into the corresponding dictionary of that drawing. Leaves nothing open.
GZ_API GzDbObjectId CopyStyle(GzDbObjectId style, GzDbDatabase* destination);

// Turns the style's line-type identities into those of the destination.
GZ_API void RemapStyles(GzDbObject* style, GzDbDatabase* source, GzDbDatabase* destination);

}  // namespace XevtStyleUtilN
