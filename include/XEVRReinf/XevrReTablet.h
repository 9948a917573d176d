#pragma once

#include <cstdint>

#include "XEVRReinf/XevrObject.h"

// One label of a description, which its object link names.
class GZ_API XevrReTablet : public XevrTLabelled<XevrObjectClientObject> {
  GZ_DECLARE_CLASS(XevrReTablet);

  // The entity that the tablet describes.
  GzDbObjectId GetReinforcementId() const;
  void SetReinforcementId(GzDbObjectId entity);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

  std::int32_t m_nTabletIdx = 0;
};

// A description: a list of tablets, and an object link that names its ear.
class GZ_API XevrReCompoundTablet : public XevrObjectClientObject, public XevrObjectVectorClient {
  GZ_DECLARE_CLASS(XevrReCompoundTablet);

  XevrObjectPointerLink& GetEarLink() { return *this; }

  // While the description is open for write, both point its tablets' object links at it.
  void OnOpened() override;
  void OnAccepted() override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  void ReleaseLinks() override;

 private:
  void AdoptTablets();
};
