#include "XEVTSymbolObj/levels/XevtSymbolLevel.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"

EK_DEFINE_CLASS(XevtSymbolLevelBase, XevtSymbol);

const wchar_t* XevtSymbolLevelBase::GetName() const { return SymbolObjectName(XevtObj::kLevel); }

EkIAttribute* XevtSymbolLevelBase::GetAttribute(std::int32_t attribute, int index) {
  switch (attribute) {
    case XevtAtt::kLevel:
      return HandOut(*this, levelRecord_);
    case XevtAtt::kCoteIgnoreMove:
      return HandOut(*this, ignoreMove_);
    case XevtAtt::kRefresh:
      return HandOut(*this, refresh_);
    default:
      return XevtStyledSymbol::GetAttribute(attribute, index);
  }
}

bool XevtSymbolLevelBase::GetAttrNum(std::int32_t attribute, int& count) {
  if (attribute != XevtAtt::kLevel) return XevtStyledSymbol::GetAttrNum(attribute, count);
  count = 1;
  return true;
}

void XevtSymbolLevelBase::FormatLevelText(wchar_t* buffer) const {
  const ElevationFormat format = Format();
  // Unlike a cote's, the plain number stays in model units.
  format.Write(levelRecord_.noValue ? L"---" : format.Number(levelRecord_.level, 1), levelRecord_.text, buffer);
}

void XevtSymbolLevelBase::GetTexts(XEVTString& number, XEVTString& sign, bool& split) const {
  wchar_t digits[kLevelTextLength];
  FormatLevelText(digits);
  const XEVTString ownSign = Format().Sign(levelRecord_.level);
  if (split) {
    number = digits;
    sign = ownSign;
    split = !sign.IsEmpty();
  } else {
    number = ownSign + digits;
  }
}

Gzad::ErrorStatus XevtSymbolLevelBase::subTransformBy(const GzGeMatrix3d& matrix) {
  assertWriteEnabled(true, true);
  levelRecord_.point.transformBy(matrix);
  Refresh();
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolLevelBase::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                        GzDbIntArray& /*geometryIds*/) const {
  points.push_back(levelRecord_.point);
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolLevelBase::subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  assertWriteEnabled(true, true);
  for (const int index : indices) {
    if (index == 0) levelRecord_.point += offset;
  }
  Refresh();
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolLevelBase::subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d&,
                                                         const GzGePoint3d&, const GzGeMatrix3d&,
                                                         GzGePoint3dArray& points, GzDbIntArray&) const {
  if (marker != kMarker) return Gzad::eOk;
  if (mode == GzDb::kOsModeEnd) std::ranges::copy(BorderEnds(), std::back_inserter(points));
  if (mode == GzDb::kOsModeMid) points.push_back(levelRecord_.point);
  return Gzad::eOk;
}

// Stored order: append only.
void XevtSymbolLevelBase::Fields(auto& filer, auto& symbol) {
  filer.Version(m_nLastVersion);
  filer.Field(symbol.levelRecord_, symbol.style_);
}

Gzad::ErrorStatus XevtSymbolLevelBase::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolLevelBase::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}

EK_DEFINE_FILED_CLASS(XevtSymbolLevel, XevtSymbolLevelBase, L"XEVT_SYMBOL_LEVEL", kSymbolAppName);

Gzad::ErrorStatus XevtSymbolLevel::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbolLevelBase::kpfInFields(filer));
  reader.Version(m_nLastVersion);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolLevel::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbolLevelBase::kpfOutFields(filer));
  writer.Version(m_nLastVersion);
  return writer.Status();
}
