#pragma once

#include <string>

#include "Tessary/Gzad.h"

namespace stand_in {

// The words for a system error number, as they follow a file's name: "permission denied". kNotARegularFile stands
// for a file that is there but is no regular file.
inline constexpr int kNotARegularFile = -1;
GZ_API std::string ErrorText(int error);

// Why the last call on whole files (filing/WholeFile.h) or on the registry failed, in this thread. Each such call
// clears it as it begins, so it is empty after one that succeeded. A FileReplacement is one such call, from its making
// to its Commit.
struct Reason {
  // The system's error number, or kNotARegularFile; 0 where the words are not the system's.
  int error = 0;
  std::string words;
};
GZ_API const Reason& LastReason();

// For those calls: the first as a call begins, the others where it fails.
GZ_API void ClearReason();
GZ_API void KeepReason(int error);
GZ_API void KeepReason(std::string words);

}  // namespace stand_in
