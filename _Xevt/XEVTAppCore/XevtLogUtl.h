#pragma once

#include <chrono>
#include <cstdint>

#include "XeVTCore/XEVTString.h"

// The action log: an indented trace in the file "Ekad.Log" of the program folder. Creating that file switches the log
// on; the program never creates it. A line that cannot be written is reported on the host's command line.
class GZ_API XevtLogUtl {
 public:
  // Looks for the file anew and, when it is there, writes the start banner.
  void Init();
  bool IsActive() const { return active_; }

  // Appends the text as one indented line. The number has no effect.
  void WriteLn(const XEVTString& text, std::int32_t n = 0);

  // The indentation moves whether or not the log is active, and never below zero.
  void IncrementSpaces();
  void DecrementSpaces();

 protected:
  static XEVTString CreateFullPathLogFileName(const XEVTString& name);
  void FillSpace(XEVTString& text) const;
  void Write(const XEVTString& text, std::int32_t n);

  static const XEVTString m_LogFileName;
  static constexpr std::int32_t m_nSpaceSize = 2;

 private:
  XEVTString path_;
  bool active_ = false;
  std::int32_t indentation_ = 0;
};

// The log of the process; never null.
GZ_API XevtLogUtl* XevtGetLogUtl();

// Logs the start and the end of an action, and indents what is logged in between.
class GZ_API XevtLogActionScope {
 public:
  explicit XevtLogActionScope(XEVTString name);
  ~XevtLogActionScope();

  // The seconds since the start, to the millisecond, as they close the end line: "     Time : 1.5000".
  XEVTString GetTime() const;

 private:
  XEVTString name_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
