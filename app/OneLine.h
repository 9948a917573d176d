#pragma once

#include <iostream>
#include <string_view>

// Writes "ekad-host: LINE" and a line break on the standard error. A control character of the line, such as a line
// break in a file's name or in a module's message, is written escaped ("\n", "\t", "\x1b", and "\u009b" for one of
// U+0080 to U+009F in UTF-8), so that a failure is always one line and never steers the terminal. Other bytes, also
// those that are not UTF-8, are written as they are.
inline void WriteFailureLine(std::string_view line) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::cerr << "ekad-host: ";
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    const auto byte = static_cast<unsigned char>(c);
    const auto next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
    if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
      std::cerr << "\\u00" << kDigits[next >> 4] << kDigits[next & 0xf];
      ++at;
    } else if (byte >= 0x20 && byte != 0x7f) {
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
