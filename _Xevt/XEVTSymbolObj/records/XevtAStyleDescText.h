#pragma once

#include "XEVTSymbolObj/records/XevtTableRecord.h"
#include "XevtTypes/EkEDescription.h"

// The text settings of a style. The height is a paper length in millimetres.
class GZ_API XevtAStyleDescText : public XevtTableRecord {
 public:
  XevtAStyleDescText();

  std::int32_t colour = 0;
  XEVTString prefix;
  std::int32_t numberKind = EkEDescription::kArabic;
  double height = 4;
  XEVTString textStyle = L"Standard";
  std::int32_t unitKey = 0;
  std::int32_t precision = 2;

 private:
  void Upgrade(std::int32_t storedVersion) override;
};

// While one lives, assigning a text record that is connected to a tablet does not renumber the tablet.
// It is a flag, not a counter: the first of two nested scopes to end clears it for both.
class GZ_API XevtASimpleStyleDescTextCopyScope {
 public:
  XevtASimpleStyleDescTextCopyScope();
  XevtASimpleStyleDescTextCopyScope(const XevtASimpleStyleDescTextCopyScope&) = delete;
  XevtASimpleStyleDescTextCopyScope& operator=(const XevtASimpleStyleDescTextCopyScope&) = delete;
  ~XevtASimpleStyleDescTextCopyScope();

  static bool IsSet();
};

// Assigns a symbol's style without renumbering the symbol, and without ending a scope that a caller holds.
template <class Style>
void AssignWithoutRenumbering(Style& target, const Style& source) {
  if (XevtASimpleStyleDescTextCopyScope::IsSet()) {
    target = source;
  } else {
    const XevtASimpleStyleDescTextCopyScope scope;
    target = source;
  }
}
