#include "Tessary/Gzad.h"

const char* gzadStatusText(Gzad::ErrorStatus status) {
  switch (status) {
    // clang-format off
    case Gzad::eOk:              return "done";
    case Gzad::eUnsupported:     return "not supported";
    case Gzad::eNotApplicable:   return "not applicable";
    case Gzad::eInvalidInput:    return "invalid input";
    case Gzad::eOutOfMemory:     return "out of memory";
    case Gzad::eKeyNotFound:     return "no such key";
    case Gzad::eMalformedRecord: return "malformed record";
    case Gzad::eNoDatabase:      return "not in a drawing";
    case Gzad::eNewerVersion:    return "written by a newer version";
    case Gzad::eNullId:          return "null identity";
    case Gzad::eUnknownId:       return "unknown identity";
    case Gzad::eErased:          return "erased";
    case Gzad::eInUse:           return "an object is in use";
    case Gzad::eNotOpen:         return "not open";
    case Gzad::eNotWritable:     return "not open for write";
    case Gzad::eWrongClass:      return "wrong class";
    case Gzad::eUnknownClass:    return "unknown class";
    case Gzad::eAlreadyStored:   return "stored already";
    case Gzad::eDuplicateKey:    return "the key is taken";
    case Gzad::eEndOfFile:       return "the data is cut short";
    case Gzad::eWrongItemType:   return "the data holds an item of the wrong type";
    case Gzad::eDamagedData:     return "the data is damaged";
    case Gzad::eNotADrawing:     return "not a drawing file";
    case Gzad::eFileNotFound:    return "no such file";
    case Gzad::eFileAccess:      return "the file cannot be read or written";
    case Gzad::eRefused:         return "refused";
      // clang-format on
  }
  return "unknown status";
}
