#pragma once

#include <cstdint>

#include "XEVTSymbolObj/base/XevtSymbol.h"
#include "XEVTSymbolObj/numbering/XevtASymbolTablet.h"
#include "XEVTSymbolObj/sections/XevtASoftPointerProxy.h"

// What a section's mark and its description share: a label from one numbering, and a pointer to the partner. Setting
// the pointer fetches the partner's number, kind and prefix; closing a changed symbol hands them to the partner;
// erasing it clears the partner's pointer back. A partner that does not open is passed over.
class GZ_API XevtSymbolSectionBase : public XevtSymbol {
  EK_DECLARE_CLASS(XevtSymbolSectionBase);

  XevtASymbolTablet* GetTabletPosition() { return &tablet_; }
  void AfterChangePointer() { GetDataFromPointer(); }

  const wchar_t* GetName() const override;
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  Gzad::ErrorStatus subClose() override;
  Gzad::ErrorStatus subErase(bool erasing) override;
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* filer) override;
  Gzad::ErrorStatus subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                 bool isPrimary) const override;

 protected:
  XevtSymbolSectionBase();
  // The copy owns its pointer record; its tablet is left for the derived class to initialise.
  XevtSymbolSectionBase(const XevtSymbolSectionBase& source);
  XevtSymbolSectionBase& operator=(const XevtSymbolSectionBase&) = default;

  // With the text record of the derived symbol's style.
  void InitializeTablet(XevtAStyleDescText& textRecord);

  bool GetDataFromPointer(XEVTString& number, std::int32_t& kind, XEVTString& prefix) const;
  bool GetDataFromPointer();
  // False also when the number is of no known kind.
  bool SetDataToPointer(const XEVTString& number, const std::int32_t& kind, const XEVTString& prefix);
  // Leaves a partner alone that has this symbol's label already.
  void SetDataToPointer();

  GzDbObjectId Partner() const { return pointer_.Get(); }
  const XEVTString& Description() const { return tablet_.GetDescription(); }
  // Turns paper lengths into model lengths; 1 unless scale and unit are both positive.
  double DrawingFactor() const;
  // From the centre of a text to its upper right corner, where the grip that turns it is shown.
  GzGeVector3d ToTextCorner(const XEVTString& text, const XevtAStyleDescText& record, double angle) const;
  // That grip is dragged as if it lay half the text's height from the centre.
  void RotateText(double& angle, const GzGeVector3d& offset, const XevtAStyleDescText& record) const;

 private:
  struct Label;

  Label GetLabel();

  XevtASymbolTablet tablet_;
  XevtASoftPointerProxy<XevtSymbolSectionBase> pointer_;
};
