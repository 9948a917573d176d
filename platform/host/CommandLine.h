#pragma once

#include <string>
#include <utility>

#include "Tessary/Gzad.h"

namespace stand_in {

// The host's command line is the standard output. While an object of this class lives, it takes that text instead.
class GZ_API CommandLineCapture {
 public:
  CommandLineCapture();
  CommandLineCapture(const CommandLineCapture&) = delete;
  CommandLineCapture& operator=(const CommandLineCapture&) = delete;
  ~CommandLineCapture();

  // What was printed since the last call, in UTF-8.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
  std::string* outer_;
};

}  // namespace stand_in
