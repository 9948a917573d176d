#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <utility>

#include "Tessary/Gzad.h"

// The system's wide text. A null pointer is the empty text.
class GZ_API CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}
  CString(std::wstring_view text) : text_(text) {}
  CString(std::wstring text) : text_(std::move(text)) {}

  // All three are valid until the string is changed or destroyed.
  const wchar_t* c_str() const { return text_.c_str(); }
  std::wstring_view View() const { return text_; }
  operator std::wstring_view() const { return text_; }

  bool IsEmpty() const { return text_.empty(); }

  // Lends the characters for writing; ReleaseBuffer then ends the text at its first zero.
  wchar_t* GetBuffer() { return text_.data(); }
  void ReleaseBuffer();

  CString& operator+=(const CString& right);
  friend CString operator+(CString left, const CString& right) {
    left += right;
    return left;
  }

  // Case-sensitive.
  friend bool operator==(const CString& left, const CString& right) = default;
  friend bool operator==(const CString& left, const wchar_t* right) { return left.text_ == (right ? right : L""); }
  friend auto operator<=>(const CString& left, const CString& right) { return left.View() <=> right.View(); }

 private:
  std::wstring text_;
};
