#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

// Ends the program. Its text is the one line that the user sees.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The task continues "cannot ...".
inline void Require(bool done, std::string_view task) {
  if (!done) throw Failure("cannot " + std::string(task));
}

inline void RequireFile(Gzad::ErrorStatus status, const std::filesystem::path& file) {
  if (status != Gzad::eOk) throw Failure(file.string() + ": " + gzadStatusText(status));
}
