#include "XEVTAppCore/XevtLogUtl.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

#include "System/TextFile.h"
#include "Tessary/GzUtPrintf.h"
#include "XEVTAppSet/XEVTConfig.h"

namespace {

constexpr std::size_t kRuleLength = 53;

XevtLogUtl theLog;

XEVTString LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  wchar_t text[128];
  return std::wstring_view(text, std::wcsftime(text, std::size(text), L"%d %B %y  %H:%M:%S", &local));
}

}  // namespace

const XEVTString XevtLogUtl::m_LogFileName = L"Ekad.Log";

XevtLogUtl* XevtGetLogUtl() { return &theLog; }

void XevtLogUtl::Init() {
  path_ = CreateFullPathLogFileName(m_LogFileName);
  active_ = FileExists(path_);
  MakeFileWritable(path_);

  const XEVTString rule = std::wstring(kRuleLength, L'-');
  WriteLn(rule);
  WriteLn(L"Start Log    " + LocalTimeText());
  WriteLn(rule);
}

void XevtLogUtl::WriteLn(const XEVTString& text, std::int32_t n) {
  if (!active_) return;
  XEVTString line = text + L"\n";
  FillSpace(line);
  Write(line, n);
}

void XevtLogUtl::IncrementSpaces() { indentation_ += m_nSpaceSize; }

void XevtLogUtl::DecrementSpaces() { indentation_ = std::max(indentation_ - m_nSpaceSize, 0); }

XEVTString XevtLogUtl::CreateFullPathLogFileName(const XEVTString& name) {
  return CFG()->GetPath(L"PATHBIN") + L"\\" + name;
}

void XevtLogUtl::FillSpace(XEVTString& text) const { text = std::wstring(indentation_, L' ') + text; }

void XevtLogUtl::Write(const XEVTString& text, std::int32_t) {
  try {
    TextFile(path_).Append(text);
  } catch (...) {
    gzutPrintf(L"Log error \n");
  }
}

XevtLogActionScope::XevtLogActionScope(XEVTString name) : name_(std::move(name)) {
  theLog.WriteLn(L"START : " + name_);
  theLog.IncrementSpaces();
}

XevtLogActionScope::~XevtLogActionScope() {
  theLog.DecrementSpaces();
  if (theLog.IsActive()) theLog.WriteLn(L"END   : " + name_ + GetTime());
}

XEVTString XevtLogActionScope::GetTime() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  const long long milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  // Written from integers, so that the decimal point is the same in every locale.
  wchar_t text[48];
  std::swprintf(text, std::size(text), L"     Time : %lld.%03lld0", milliseconds / 1000, milliseconds % 1000);
  return text;
}
