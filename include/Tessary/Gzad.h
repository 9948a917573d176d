#pragma once

#include <cstdint>

// Marks what a shared object exports; everything else is hidden.
#define GZ_API __attribute__((visibility("default")))

namespace Gzad {

// The result of every database and filing operation. Callers rely on the numbers below 1000.
enum ErrorStatus : std::int32_t {
  eOk = 0,
  eUnsupported = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eOutOfMemory = 6,
  eKeyNotFound = 22,
  eMalformedRecord = 50,
  eNoDatabase = 124,
  eNewerVersion = 301,

  eNullId = 1000,
  eUnknownId,
  eErased,
  eInUse,
  eNotOpen,
  eNotWritable,
  eWrongClass,
  eUnknownClass,
  eAlreadyStored,
  eDuplicateKey,
  eEndOfFile,
  eWrongItemType,
  eDamagedData,
  eNotADrawing,
  eFileNotFound,
  eFileAccess,
  eRefused,
};

}  // namespace Gzad

// The status in a few plain words, for a message.
GZ_API const char* gzadStatusText(Gzad::ErrorStatus status);
