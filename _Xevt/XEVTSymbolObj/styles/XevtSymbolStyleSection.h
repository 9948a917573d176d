#pragma once

#include "XEVTSymbolObj/numbering/XevtAStyleDescTextProxy.h"
#include "XEVTSymbolObj/records/XevtAStyleRecords.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyle.h"

class XevtSymbolSectionDesc;
class XevtSymbolSectionMark;
class XevtSymbolStyleSectionDesc;
class XevtSymbolStyleSectionMark;

// The style of a section's mark and description together, as a drawing stores it.
class GZ_API XevtSymbolStyleSection : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleSection, XevtObj::kSectionStyle);

  XevtSymbolStyleSection& operator=(const XevtSymbolStyleSection& source);
  // Each replaces that part only.
  XevtSymbolStyleSection& operator=(const XevtSymbolStyleSectionDesc& source);
  XevtSymbolStyleSection& operator=(const XevtSymbolStyleSectionMark& source);

  // Gives the description the mark's number kind and prefix.
  void SetNumerationInSectionDesc();

  const XevtAStyleDescText& GetMarkText() const { return markText_; }
  const XevtAStyleDescText& GetDescText() const { return descText_; }
  const XevtAStyleSectionDesc& GetDesc() const { return desc_; }
  const XevtAStyleSectionMark& GetMark() const { return mark_; }

 private:
  void Upgrade(std::int32_t storedVersion) override;

  XevtATabletText markText_;
  XevtATabletText descText_;
  XevtAStyleSectionDesc desc_;
  XevtAStyleSectionMark mark_;
};

// The two parts exist only inside their symbols, and the module does not register them. A copy is bound to no symbol.
// Assignment keeps the target's binding, and within one class copies the user name too.

class GZ_API XevtSymbolStyleSectionDesc : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleSectionDesc, XevtObj::kSectionDescStyle);

  XevtSymbolStyleSectionDesc& operator=(const XevtSymbolStyleSectionDesc& source);
  XevtSymbolStyleSectionDesc& operator=(const XevtSymbolStyleSection& source);
  // Connects the text record to the tablet of the symbol that holds this style; null disconnects it.
  XevtSymbolStyleSectionDesc& operator()(XevtSymbolSectionDesc* owner);

  const XevtAStyleDescText& GetDescText() const { return text_; }
  XevtATabletText& GetDescText() { return text_; }
  const XevtAStyleSectionDesc& GetDesc() const { return desc_; }

 private:
  XevtATabletText text_;
  XevtAStyleSectionDesc desc_;
  BackReference<XevtSymbolSectionDesc> owner_;
};

class GZ_API XevtSymbolStyleSectionMark : public XevtSymbolStyle {
  XEVT_DECLARE_SYMBOL_STYLE(XevtSymbolStyleSectionMark, XevtObj::kSectionMarkStyle);

  XevtSymbolStyleSectionMark& operator=(const XevtSymbolStyleSectionMark& source);
  XevtSymbolStyleSectionMark& operator=(const XevtSymbolStyleSection& source);
  // Connects the text record to the tablet of the symbol that holds this style; null disconnects it.
  XevtSymbolStyleSectionMark& operator()(XevtSymbolSectionMark* owner);

  const XevtAStyleDescText& GetDescText() const { return text_; }
  XevtATabletText& GetDescText() { return text_; }
  const XevtAStyleSectionMark& GetMark() const { return mark_; }

 private:
  XevtATabletText text_;
  XevtAStyleSectionMark mark_;
  BackReference<XevtSymbolSectionMark> owner_;
};
