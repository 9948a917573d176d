#pragma once

#include <cstdint>

#include "Tessary/GzDbEntity.h"
#include "XEVRReinf/XevrAttributes.h"
#include "XEVRReinf/XevrLinks.h"
#include "XEVRReinf/XevrNumbers.h"
#include "XeVTCore/EkIData.h"

// The base of all reinforcement entities. They draw nothing. An attribute record is valid until the last close.
class GZ_API XevrEntity : public GzDbEntity, public EkIData {
  GZ_DECLARE_CLASS(XevrEntity);

  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;
  EkIData* Clone() override;
  void CopyFrom(EkIData* source) override;

  // Each copies the name into the attribute of that representation.
  void SetReprezentation(const wchar_t* name);
  void SetDefaultReprezentation(const wchar_t* name);
  void SetSelectReprezentation(const wchar_t* name);

  // The object that the entity shows.
  virtual GzDbObjectId GetObjectId() const = 0;

  Gzad::ErrorStatus subClose() override;
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  void SetName(const char* call, std::int32_t attribute, const wchar_t* name);

  XevrAttributes attributes_;
};

// An entity whose EkObjectClient base names its object.
class GZ_API XevrObjectClientEntity : public XevrEntity, public XevrObjectPointerLink {
  GZ_DECLARE_CLASS(XevrObjectClientEntity);

  XevrObjectPointerLink& GetObjectLink() { return *this; }
  GzDbObjectId GetObjectId() const override;

  Gzad::ErrorStatus subClose() override;
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;
};
