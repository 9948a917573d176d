#pragma once

#include <cstdint>

#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/base/BackReference.h"
#include "XEVTSymbolObj/numbering/XevtASymbolTablet.h"

// A text record that tells a symbol's tablet of a new number kind or prefix before it stores them; writing its members
// directly tells no one. A copy starts unconnected, and assignment keeps the target's connection.
template <class Tablet>
class GZ_API XevtAStyleDescTextProxy : public XevtAStyleDescText {
 public:
  XevtAStyleDescTextProxy() = default;
  XevtAStyleDescTextProxy(const XevtAStyleDescTextProxy&) = default;

  XevtAStyleDescTextProxy& operator=(const XevtAStyleDescText& source) {
    if (tablet_ && !XevtASimpleStyleDescTextCopyScope::IsSet()) {
      tablet_->BeforeChangeNumberKind(source.numberKind, source.prefix);
    }
    XevtAStyleDescText::operator=(source);
    return *this;
  }
  XevtAStyleDescTextProxy& operator=(const XevtAStyleDescTextProxy& source) {
    *this = static_cast<const XevtAStyleDescText&>(source);
    return *this;
  }

  // Null disconnects.
  void Connect(Tablet* tablet) { tablet_.Bind(tablet); }

  using XevtAStyleDescText::SetValue;
  bool SetValue(std::int32_t parameter, const wchar_t* value, int index) override {
    // The value may be a text of this record or of the tablet, which the tablet is about to replace.
    const XEVTString text = value;
    if (tablet_ && parameter == XevtPar::kNumberPrefix) tablet_->BeforeChangeNumberKind(numberKind, text);
    return XevtAStyleDescText::SetValue(parameter, text.c_str(), index);
  }
  bool SetValue(std::int32_t parameter, std::int32_t value, int index) override {
    if (tablet_ && parameter == XevtPar::kNumberKind) tablet_->BeforeChangeNumberKind(value, prefix);
    if (tablet_ && parameter == XevtPar::kNumberMode) tablet_->SetNumberOrDescriptionMode(value > 0);
    return XevtAStyleDescText::SetValue(parameter, value, index);
  }

 private:
  BackReference<Tablet> tablet_;
};

using XevtATabletText = XevtAStyleDescTextProxy<XevtASymbolTablet>;
