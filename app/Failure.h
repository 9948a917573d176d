#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Tessary/Gzad.h"

// Ends a command of the host program. Its text is the one line that the user sees.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool done, const std::string& task) {
  if (!done) throw Failure("cannot " + task);
}

inline void Require(Gzad::ErrorStatus status, const std::filesystem::path& file) {
  if (status != Gzad::eOk) throw Failure(file.string() + ": " + gzadStatusText(status));
}
