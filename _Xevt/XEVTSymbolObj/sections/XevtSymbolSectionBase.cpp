/*
 * Keeps the labels of two linked symbols in step and their numbers entered in the numbering. Data
 * flows both ways through the pointer: one set of methods opens the partner and copies its label
 * into this tablet, the other writes this label into the partner's tablet. Closing and erasing
 * drive the second direction and the registration, each after the base class has succeeded. The
 * tablet has to be initialised by the derived class, because the text record it works with belongs
 * to that class's style.
 */
#include "XEVTSymbolObj/sections/XevtSymbolSectionBase.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/LqfFields.h"
#include "Tessary/GzDbIdMapping.h"
#include "XEVTKemRoot/XevtBaseStyle.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/base/XevtManipulator.h"
#include "XEVTSymbolObj/tablets/LabelText.h"

namespace {

// Version 1 data is still read, and has its description rebuilt in kpfInFields.
constexpr std::int32_t kVersion = 2;

using PartnerAccess = XevtTManipulator<XevtSymbolSectionBase>;

}  // namespace

// What partners have in common.
struct XevtSymbolSectionBase::Label {
  XEVTString number;
  // Stays -1, with an empty prefix, when the symbol has no style or the style has no description
  // text.
  std::int32_t kind = -1;
  XEVTString prefix;

  bool operator==(const Label&) const = default;
};

EK_DEFINE_CLASS(XevtSymbolSectionBase, XevtSymbol);

XevtSymbolSectionBase::XevtSymbolSectionBase() { pointer_.SetOwner(this); }

XevtSymbolSectionBase::XevtSymbolSectionBase(const XevtSymbolSectionBase& source)
    : XevtSymbol(source), tablet_(source.tablet_), pointer_(source.pointer_) {
  // The pointer record has just been copied from another symbol, so it is tied to this one anew.
  pointer_.SetOwner(this);
}

void XevtSymbolSectionBase::InitializeTablet(XevtAStyleDescText& textRecord) {
  // The record goes in by address. It should lie in the same object as the tablet, as the style
  // members of the derived classes do.
  tablet_.Initialize(this, &textRecord, L"XEVT_OBJ_SYMBOL_SECTION");
}

const wchar_t* XevtSymbolSectionBase::GetName() const { return SymbolObjectName(XevtObj::kSection); }

EkIAttribute* XevtSymbolSectionBase::GetAttribute(std::int32_t attribute, int index) {
  if (attribute == XevtAtt::kTablet) return HandOut(*this, tablet_);
  return attribute == XevtAtt::kPointer ? HandOut(*this, pointer_) : XevtSymbol::GetAttribute(attribute, index);
}

XevtSymbolSectionBase::Label XevtSymbolSectionBase::GetLabel() {
  Label label;
  label.number = tablet_.GetNumber();
  XevtBaseStyle* style = GetDescStyle();
  if (EkIAttribute* text = style ? style->GetAttribute(XevtAtt::kDescText, kNoIndex) : nullptr) {
    text->GetValue(XevtPar::kNumberKind, label.kind, kNoIndex);
    label.prefix = text->GetValue(XevtPar::kNumberPrefix, kNoIndex);
  }
  return label;
}

// The outputs are written after all checks have passed, so they keep their values when the answer
// is false. A partner without a style is refused, since its kind and prefix would be unknown.
bool XevtSymbolSectionBase::GetDataFromPointer(XEVTString& number, std::int32_t& kind, XEVTString& prefix) const {
  PartnerAccess access(Partner());
  XevtSymbolSectionBase* partner = access.OpenItem(GzDb::kForRead);
  if (!partner || !partner->GetDescStyle()) return false;
  const Label label = partner->GetLabel();
  number = label.number;
  kind = label.kind;
  prefix = label.prefix;
  return true;
}

bool XevtSymbolSectionBase::GetDataFromPointer() {
  Label label;
  if (!GetDataFromPointer(label.number, label.kind, label.prefix)) return false;
  tablet_.SetDirectNumber(label.number.c_str(), label.kind, label.prefix.c_str());
  return true;
}

bool XevtSymbolSectionBase::SetDataToPointer(const XEVTString& number, const std::int32_t& kind,
                                             const XEVTString& prefix) {
  PartnerAccess access(Partner());
  XevtSymbolSectionBase* partner = access.OpenItem(GzDb::kForWrite);
  if (!partner) return false;
  partner->assertWriteEnabled(true, true);
  // SetNumber can refuse the number, and then the partner's kind and prefix are not touched
  // either.
  if (!partner->tablet_.SetNumber(number.c_str())) return false;
  partner->tablet_.SetDirectNumber(number.c_str(), kind, prefix.c_str());
  return true;
}

// The partner answers in kind when it is closed, but cannot open this symbol, which is still open for write.
void XevtSymbolSectionBase::SetDataToPointer() {
  PartnerAccess access(Partner());
  XevtSymbolSectionBase* partner = access.OpenItem(GzDb::kForRead);
  if (!partner) return;
  const Label label = GetLabel();
  // The labels are compared while the partner is open for read, and it is upgraded just for a
  // difference. An equal partner is thus not modified, and its own closing has nothing to pass on.
  if (partner->GetLabel() == label || partner->upgradeOpen() != Gzad::eOk) return;
  partner->assertWriteEnabled(true, true);
  partner->tablet_.SetDirectNumber(label.number.c_str(), label.kind, label.prefix.c_str());
}

double XevtSymbolSectionBase::DrawingFactor() const {
  // With a scale of 0.01 and 1000 mm to the model unit this is 1 / 0.01 / 1000 = 0.1, so 4 mm on
  // paper become 0.4 units in the model.
  return Scale() > 0 && MmPerModelUnit() > 0 ? 1 / Scale() / MmPerModelUnit() : 1;
}

GzGeVector3d XevtSymbolSectionBase::ToTextCorner(const XEVTString& text, const XevtAStyleDescText& record,
                                                 double angle) const {
  // A text of 6 by 2 gives (3, 1) at angle 0 and (-1, 3) after a quarter turn.
  return gzgeTo3d(LabelSize(text, record, DrawingFactor()) * 0.5).rotateBy(angle, GzGeVector3d::kZAxis);
}

void XevtSymbolSectionBase::RotateText(double& angle, const GzGeVector3d& offset,
                                       const XevtAStyleDescText& record) const {
  RotateGrip(angle, offset, record.height * DrawingFactor() / 2);
}

Gzad::ErrorStatus XevtSymbolSectionBase::subClose() {
  if (const Gzad::ErrorStatus status = XevtSymbol::subClose(); status != Gzad::eOk) return status;
  // A new symbol registers its number and does not push its label to the partner; that begins with
  // a later change.
  if (isNewObject()) {
    tablet_.RegisterNumber();
  } else if (isModified()) {
    SetDataToPointer();
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolSectionBase::subErase(bool erasing) {
  if (const Gzad::ErrorStatus status = XevtSymbol::subErase(erasing); status != Gzad::eOk) return status;
  // Undoing an erase enters the number again, but does not restore the partner's pointer.
  if (!erasing) {
    tablet_.RegisterNumber();
    return Gzad::eOk;
  }
  tablet_.UnregisterNumber();
  PartnerAccess access(Partner());
  // A copy points at its original's partner, whose pointer is none of its business.
  if (XevtSymbolSectionBase* partner = access.OpenItem(GzDb::kForWrite); partner && partner->Partner() == objectId()) {
    partner->assertWriteEnabled(true, true);
    partner->pointer_.Set({});
  }
  return Gzad::eOk;
}

Gzad::ErrorStatus XevtSymbolSectionBase::subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                                      bool isPrimary) const {
  const Gzad::ErrorStatus status = XevtSymbol::subDeepClone(owner, clone, mapping, isPrimary);
  // After an explode it is this source, not the clone, whose number leaves the numbering, and not
  // before the cloning has succeeded.
  if (status == Gzad::eOk && mapping.deepCloneContext() == GzDb::kDcExplode) tablet_.UnregisterNumber();
  return status;
}

Gzad::ErrorStatus XevtSymbolSectionBase::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, XevtSymbol::kpfInFields(filer));
  const std::int32_t version = reader.Version(kVersion);
  // The order of the fields must match kpfOutFields. The prefix used for version 1 comes from the
  // tablet, so the tablet has to be read first.
  reader.Field(tablet_, pointer_);
  if (reader.Ok() && version < 2) tablet_.DescribeByNumber(tablet_.GetValue(XevtPar::kTabletPrefix, kNoIndex));
  return reader.Status();
}

Gzad::ErrorStatus XevtSymbolSectionBase::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, XevtSymbol::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.Field(tablet_, pointer_);
  return writer.Status();
}

Gzad::ErrorStatus XevtSymbolSectionBase::lqfInFields(GzDbLqfFiler* filer) {
  LqfReader reader(filer, XevtSymbol::lqfInFields(filer));
  reader.Level(L"XevtSymbolSectionBase", kVersion);
  reader.Field(tablet_, pointer_);
  return reader.Status();
}
