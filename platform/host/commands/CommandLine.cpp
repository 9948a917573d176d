#include "platform/host/CommandLine.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

#include "EkCommon/ScopeExit.h"
#include "EkCommon/Text.h"
#include "Tessary/GzUtPrintf.h"

namespace {

std::string* capture = nullptr;

// vswprintf cannot tell how much room it needs, nor a short buffer from a bad argument, so the growth has an end.
constexpr std::size_t kLongestText = std::size_t{1} << 24;

std::wstring Format(const wchar_t* format, std::va_list arguments) {
  static const locale_t kPlainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const ScopeExit restore([before = uselocale(kPlainLocale)] { uselocale(before); });
  for (std::size_t room = 256; room <= kLongestText; room *= 16) {
    std::wstring text(room, L'\0');
    std::va_list copy;
    va_copy(copy, arguments);
    const int length = std::vswprintf(text.data(), room, format, copy);
    va_end(copy);
    if (length >= 0) return text.erase(length);
  }
  return format;
}

}  // namespace

stand_in::CommandLineCapture::CommandLineCapture() : outer_(std::exchange(capture, &text_)) {}

stand_in::CommandLineCapture::~CommandLineCapture() { capture = outer_; }

void gzutPrintf(const wchar_t* format, ...) {
  if (!format) return;
  std::va_list arguments;
  va_start(arguments, format);
  const std::string text = ek_text::ToUtf8(Format(format, arguments));
  va_end(arguments);
  if (capture) {
    *capture += text;
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
}
