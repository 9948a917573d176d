#include "XEVTSymbolObj/levels/XevtSymbolCote.h"

#include <algorithm>

#include "EkCommon/KpfFields.h"
#include "XEVTSymbolObj/base/FiledList.h"

bool XevtACoteRefresh::SetValue(std::int32_t /*parameter*/, std::int32_t /*value*/, int /*index*/) {
  if (owner_) owner_->SortCoteLevels();
  return true;
}

EK_DEFINE_FILED_CLASS(XevtSymbolCote, XevtSymbol, L"XEVT_SYMBOL_COTE", kSymbolAppName);

XevtSymbolCote::XevtSymbolCote(const XevtSymbolCote& source)
    : XevtStyledSymbol(source), cotes_(source.cotes_), ignoreMove_(source.ignoreMove_) {}

const wchar_t* XevtSymbolCote::GetName() const { return SymbolObjectName(XevtObj::kCote); }

EkIAttribute* XevtSymbolCote::GetAttribute(std::int32_t attribute, int index) {
  switch (attribute) {
    case XevtAtt::kSingleCote:
      return HandOutItem(*this, cotes_, index);
    case XevtAtt::kCoteIgnoreMove:
      return HandOut(*this, ignoreMove_);
    case XevtAtt::kRefresh:
      return HandOut(*this, refresh_);
    default:
      return XevtStyledSymbol::GetAttribute(attribute, index);
  }
}

bool XevtSymbolCote::GetAttrNum(std::int32_t attribute, int& count) {
  if (attribute != XevtAtt::kSingleCote) return XevtStyledSymbol::GetAttrNum(attribute, count);
  count = static_cast<int>(cotes_.size());
  return true;
}

bool XevtSymbolCote::SetAttrNum(std::int32_t attribute, int count) {
  return attribute == XevtAtt::kSingleCote && ResizeList(*this, cotes_, count);
}

bool XevtSymbolCote::DeleteAttr(std::int32_t attribute, int index, int count) {
  if (attribute != XevtAtt::kSingleCote) return false;
  assertWriteEnabled(true, true);
  if (index < 0 || count < 0) return false;
  const auto first = std::ranges::next(cotes_.begin(), index, cotes_.end());
  cotes_.erase(first, std::ranges::next(first, count, cotes_.end()));
  return true;
}

void XevtSymbolCote::SortCoteLevels() { std::ranges::stable_sort(cotes_, std::greater(), &XevtASingleCote::level); }

XevtASingleCote* XevtSymbolCote::MainCote() {
  const auto main = std::ranges::find_if(cotes_, &XevtASingleCote::isMain);
  return main == cotes_.end() ? nullptr : &*main;
}

bool XevtSymbolCote::Refresh() {
  const XevtASingleCote* main = MainCote();
  for (XevtASingleCote& cote : cotes_) {
    if (main && &cote != main) cote.level = main->level + (cote.point.y - main->point.y);
  }
  return true;
}

Gzad::ErrorStatus XevtSymbolCote::subTransformBy(const GzGeMatrix3d& matrix) {
  assertWriteEnabled(true, true);
  if (const XevtASingleCote* main = MainCote()) {
    const GzGePoint3d moved = matrix * main->point;
    const GzGeVector3d shift = moved - main->point;
    for (XevtASingleCote& cote : cotes_) cote.point = &cote == main ? moved : cote.point + shift;
  }
  Refresh();
  if (ignoreMove_.Get() > 0) ignoreMove_.Set(0);
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolCote::subGetGripPoints(GzGePoint3dArray& points, GzDbIntArray& /*snapModes*/,
                                                   GzDbIntArray& /*geometryIds*/) const {
  for (const XevtASingleCote& cote : cotes_) points.push_back(cote.point);
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolCote::subMoveGripPointsAt(const GzDbIntArray& indices, const GzGeVector3d& offset) {
  assertWriteEnabled(true, true);
  const XevtASingleCote* main = MainCote();
  for (const int index : indices) {
    if (!Has(index)) continue;
    XevtASingleCote& cote = cotes_[index];
    cote.point += offset;
    if (&cote == main) cote.level += offset.y;
  }
  Refresh();
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolCote::subGetOsnapPoints(GzDb::OsnapMode mode, GzGsMarker marker, const GzGePoint3d&,
                                                    const GzGePoint3d&, const GzGeMatrix3d&, GzGePoint3dArray& points,
                                                    GzDbIntArray&) const {
  if (marker <= 0 || !Has(marker - 1)) return Gzad::eOk;
  if (mode == GzDb::kOsModeEnd) std::ranges::copy(LevelLine(marker - 1), std::back_inserter(points));
  if (mode == GzDb::kOsModeMid) points.push_back(cotes_[marker - 1].point);
  return Gzad::eOk;
}

// Stored order: append only.
void XevtSymbolCote::Fields(auto& filer, auto& symbol) {
  filer.Version(_version);
  filer.template List<FiledCount>(symbol.cotes_);
  filer.Field(symbol.style_);
}

Gzad::ErrorStatus XevtSymbolCote::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolCote::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}
