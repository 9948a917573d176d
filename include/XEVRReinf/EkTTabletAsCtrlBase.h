#pragma once

#include <cstdint>
#include <memory>

#include "XeVTCore/EkIData.h"

// Works on the position numbers of one association type as a whole.
class GZ_API EkIAssociationCtrl {
 public:
  virtual ~EkIAssociationCtrl() = default;

  // The numbering state, in kAttrPositionRange and kAttrPositionList. It stays the control's; each call refills it.
  virtual EkIData* GetPositionData() = 0;
  virtual bool HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second, std::int32_t mode) = 0;
  virtual bool HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second) = 0;
  // The association that remains; null when both do.
  virtual GzDbObjectId Merge(GzDbObjectId keep, GzDbObjectId drop) = 0;
};

// A value for a control's data set.
struct TValue {
  enum Type : std::int32_t { kNone = 0, kLong = 1 };

  TValue() = default;
  explicit TValue(std::int32_t value) : type(kLong), number(value) {}

  Type type = kNone;
  std::int32_t number = 0;
};

// Keeps the data set of an association control.
class GZ_API EkTTabletAsCtrlBase : public EkIAssociationCtrl {
 public:
  EkTTabletAsCtrlBase();
  ~EkTTabletAsCtrlBase() override;

  // Shapes are not compared here: only an association and itself are identical, and nothing is merged.
  bool HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second, std::int32_t mode) override;
  bool HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second) override;
  GzDbObjectId Merge(GzDbObjectId keep, GzDbObjectId drop) override;

 protected:
  void DataClear();
  void DataSet(std::int32_t attribute, std::int32_t item, TValue value, int index);
  // Always the same object.
  EkIData* DataGet();

 private:
  class Data;

  std::unique_ptr<Data> data_;
};
