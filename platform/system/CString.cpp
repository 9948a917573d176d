#include "System/CString.h"

#include <cwchar>

void CString::ReleaseBuffer() { text_.resize(std::wcslen(text_.c_str())); }

CString& CString::operator+=(const CString& right) {
  text_ += right.text_;
  return *this;
}
