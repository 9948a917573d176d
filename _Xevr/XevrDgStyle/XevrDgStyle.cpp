/*
 * Stores, scales and copies a drawing style by passing each operation on to its five parts.
 * Reading and writing share the Fields template, which runs after the base class has handled its
 * own fields, so both follow one order. Data of an earlier version lacks the last one or two
 * parts, and these are then filled from the job's defaults.
 */
#include "XevrDgStyle/XevrDgStyle.h"

#include "XevrDgStyle/XevrDgStyleDefaults.h"

EK_DEFINE_FILED_CLASS(XevrDgStyle, XevtDgStyle, L"XEVT_OBJ_DICT_DG", L"XevrDgStyle");

XevrDgStyle& XevrDgStyle::operator=(const XevrDgStyle& source) {
  adjoiningElements_ = source.adjoiningElements_;
  sectionViews_ = source.sectionViews_;
  drawingLayout_ = source.drawingLayout_;
  dimensioning_ = source.dimensioning_;
  reinfDesc_ = source.reinfDesc_;
  return *this;
}

const wchar_t* XevrDgStyle::GetName() const { return kObjectName; }

void XevrDgStyle::Fields(auto& filer, auto& self) {
  const auto version = filer.Version(_version);
  filer.Field(self.adjoiningElements_, self.sectionViews_, self.drawingLayout_);
  // Version 1 data ends after the drawing layout and version 2 data after the dimensioning, so a
  // further part has to come last, behind a higher version.
  if (version >= 2) filer.Field(self.dimensioning_);
  if (version >= 3) filer.Field(self.reinfDesc_);
  if constexpr (kReads<decltype(filer)>) {
    // After a failed read the version proves nothing, so no defaults are set.
    if (!filer.Ok()) return;
    if (version < 2) InitializeDimensioningByDefaults(self);
    if (version < 3) InitializeReinfDescByDefaults(self);
  }
}

Gzad::ErrorStatus XevrDgStyle::kpfInFields(GzDbKpfFiler* filer) {
  assertWriteEnabled(true, true);
  KpfReader reader(filer, XevtDgStyle::kpfInFields(filer));
  Fields(reader, *this);
  return reader.Status();
}

Gzad::ErrorStatus XevrDgStyle::kpfOutFields(GzDbKpfFiler* filer) const {
  assertReadEnabled();
  KpfWriter writer(filer, XevtDgStyle::kpfOutFields(filer));
  Fields(writer, *this);
  return writer.Status();
}

bool XevrDgStyle::ScaleObject(double factor, bool flag) {
  // The &= below does not stop early: the remaining parts are scaled even after one has answered
  // false.
  bool scaled = adjoiningElements_.ScaleObject(factor, flag);
  scaled &= sectionViews_.ScaleObject(factor, flag);
  scaled &= drawingLayout_.ScaleObject(factor, flag);
  scaled &= dimensioning_.ScaleObject(factor, flag);
  scaled &= reinfDesc_.ScaleObject(factor, flag);
  return scaled;
}

void XevrDgStyle::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
  adjoiningElements_.GetAllGzDbObjectIds(ids);
  sectionViews_.GetAllGzDbObjectIds(ids);
  drawingLayout_.GetAllGzDbObjectIds(ids);
  dimensioning_.GetAllGzDbObjectIds(ids);
  reinfDesc_.GetAllGzDbObjectIds(ids);
}
