#pragma once

#include <iostream>
#include <string_view>

// Writes "ekad-host: LINE" and a line break on the standard error. A control character of the line, such as a line
// break in a file's name or in a module's message, is written escaped ("\n", "\t", "\x1b"), so that a failure is
// always one line and never steers the terminal.
inline void WriteFailureLine(std::string_view line) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::cerr << "ekad-host: ";
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      std::cerr << c;
    } else if (c == '\n') {
      std::cerr << "\\n";
    } else if (c == '\r') {
      std::cerr << "\\r";
    } else if (c == '\t') {
      std::cerr << "\\t";
    } else {
      std::cerr << "\\x" << kDigits[byte >> 4] << kDigits[byte & 0xf];
    }
  }
  std::cerr << '\n';
}
