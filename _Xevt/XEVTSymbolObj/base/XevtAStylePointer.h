#pragma once

#include "XeVTRoot/XevtAObjectPointer.h"

// A symbol's pointer to its own style. It cannot be copied, so a copy of the symbol has to bind its own, and assigning
// it does nothing.
class GZ_API XevtAStylePointer : public XevtAObjectPointer {
 public:
  explicit XevtAStylePointer(EkIData& style) : XevtAObjectPointer(&style) {}
  XevtAStylePointer(const XevtAStylePointer&) = delete;
  XevtAStylePointer& operator=(const XevtAStylePointer&) { return *this; }
};
