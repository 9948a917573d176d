#pragma once

#include <cstdint>

#include "XEVRReinf/XevrObject.h"

// The outline that a reinforcement object follows.
class GZ_API XevrReDefiningBoundary : public XevrObject {
  GZ_DECLARE_CLASS(XevrReDefiningBoundary);

  // Of the line through its points, from the first to the last.
  double GetLength() const;
  // Needs write access.
  virtual void ResetLcs(std::int32_t mode);
};

// An object whose EkObjectClient base names its boundary.
class GZ_API XevrReBoundaryClientObject : public XevrObjectClientObject {
  GZ_DECLARE_CLASS(XevrReBoundaryClientObject);

  XevrObjectPointerLink& GetBoundaryLink() { return *this; }
  // Bears any open mode.
  virtual void ResetBoundaryLcs();
};

// Adds a second link, to the ear.
class GZ_API XevrRePortObject : public XevrReBoundaryClientObject {
  GZ_DECLARE_CLASS(XevrRePortObject);

  XevrObjectPointerLink& GetEarLink() { return ear_; }
  bool RefreshEntity() override;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  void ReleaseLinks() override;

 private:
  XevrObjectPointerLink ear_;
};

class GZ_API XevrReinforcement : public XevrRePortObject {
  GZ_DECLARE_CLASS(XevrReinforcement);

  // Needs write access. Measures the boundary's outline into kAttrMeasures; false when the boundary does not open.
  virtual bool RefreshFromBoundary();
};

// Adds sectors, each with a position number.
template <class Base>
class GZ_API XevrTSectored : public Base {
 public:
  std::int32_t GetSectorNumber() const { return this->m_Attributes.Count(xevr::kAttrSectors, xevr::kItemPosition); }

  // 0 for a sector that is not there.
  std::int32_t GetPosition(std::int32_t sector) const {
    this->assertReadEnabled();
    std::int32_t position = 0;
    this->m_Attributes.Get({xevr::kAttrSectors, xevr::kItemPosition, sector}, position);
    return position;
  }

  // Needs write access. The sector after the last is added; false for any other that is not there.
  bool SetPosition(std::int32_t sector, std::int32_t position) {
    if (sector < 0 || sector > GetSectorNumber()) return false;
    this->assertWriteEnabled();
    return this->m_Attributes.Set({xevr::kAttrSectors, xevr::kItemPosition, sector}, position);
  }
};
