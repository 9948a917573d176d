#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

class GzDbKpfFiler;

// The product's wide text. Copies share their characters, so copying allocates nothing. A null pointer is the empty
// text, and a string may be assigned from its own characters. Nothing depends on the process's locale.
class GZ_API XEVTString {
 public:
  XEVTString() = default;
  XEVTString(const wchar_t* text) : XEVTString(std::wstring_view(text ? text : L"")) {}
  XEVTString(std::wstring_view text) : XEVTString(std::wstring(text)) {}
  XEVTString(std::wstring text);

  // Both are valid until the string is changed or destroyed.
  const wchar_t* c_str() const { return text_ ? text_->c_str() : L""; }
  std::wstring_view View() const { return text_ ? std::wstring_view(*text_) : std::wstring_view(L""); }
  operator std::wstring_view() const { return View(); }

  bool IsEmpty() const { return !text_; }

  friend XEVTString operator+(const XEVTString& left, const XEVTString& right) {
    return std::wstring(left.View()).append(right.View());
  }
  XEVTString& operator+=(const XEVTString& right) { return *this = *this + right; }

  // Case-sensitive.
  friend bool operator==(const XEVTString& left, const XEVTString& right) { return left.View() == right.View(); }
  friend bool operator==(const XEVTString& left, const wchar_t* right) { return left.View() == (right ? right : L""); }
  friend auto operator<=>(const XEVTString& left, const XEVTString& right) { return left.View() <=> right.View(); }

  // One text item.
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const;

 private:
  std::shared_ptr<const std::wstring> text_;  // Null for the empty text.
};
