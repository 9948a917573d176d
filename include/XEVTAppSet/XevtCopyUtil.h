#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Tessary/GzDbDictionary.h"
#include "XeVTCore/XEVTString.h"

// Copies objects and table records from one drawing into another. A name that is taken gets "_1", "_2" and so on.
class GZ_API XevtCopyUtil {
 public:
  // Old name, new name.
  using NamePairs = std::vector<std::pair<XEVTString, XEVTString>>;

  // What to do with a record that the destination has already, and with one that it lacks.
  enum ECopyMethodExist : std::int32_t { kRenameIfDifferent = 0 };
  enum ECopyMethodNotExist : std::int32_t { kCopy = 0 };

  // A copy that is in no drawing and that the caller owns, and a key that is free in the open dictionary.
  static bool CloneDictionaryObject(GzDbObject* source, GzDbDictionary* destination, GzDbObject*& copy,
                                    XEVTString& name);

  // Make the named records available in the destination, and append a pair for each that has another name there
  // because its own means something else. Names that the source does not know are passed over.
  static bool CopyGzadTextStyle(GzDbDatabase* source, GzDbDatabase* destination, const std::vector<XEVTString>& names,
                                NamePairs& renamed);
  static bool CopyGzadLineType(GzDbDatabase* source, GzDbDatabase* destination, const std::vector<XEVTString>& names,
                               NamePairs& renamed);

  // Replaces the identity by that of the same line type in the destination, which is copied if need be. Null for null,
  // and on failure.
  static void RemapGzadLineTypeId(ECopyMethodExist ifExists, ECopyMethodNotExist ifMissing, bool silent,
                                  GzDbDatabase* source, GzDbDatabase* destination, GzDbObjectId& id);

  // The dictionary that the same keys lead to from the destination's root; with `create`, missing ones are made.
  // Null when there is none.
  static GzDbObjectId GetCorrespondingDictionaryIdInDestDatabase(GzDbObjectId dictionary, GzDbDatabase* destination,
                                                                 bool create);
};
