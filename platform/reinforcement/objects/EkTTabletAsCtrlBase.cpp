#include "XEVRReinf/EkTTabletAsCtrlBase.h"

#include <set>

#include "XEVRReinf/XevrAttributes.h"

// Has the attributes that were set since it was last cleared. It cannot be copied.
class EkTTabletAsCtrlBase::Data final : public EkIData {
 public:
  const wchar_t* GetName() const override { return L"XEVR_DATA_SET"; }
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override {
    return index == kNoIndex && attributes_.contains(attribute) ? values_.Record(attribute, nullptr) : nullptr;
  }
  EkIData* Clone() override { return nullptr; }
  void CopyFrom(EkIData* /*source*/) override {}

  void Clear() {
    attributes_.clear();
    values_.Clear();
  }

  void Set(XevrAttributes::Place place, std::int32_t value) {
    if (values_.Set(place, value)) attributes_.insert(place.attribute);
  }

 private:
  std::set<std::int32_t> attributes_;
  XevrAttributes values_;
};

EkTTabletAsCtrlBase::EkTTabletAsCtrlBase() : data_(std::make_unique<Data>()) {}

EkTTabletAsCtrlBase::~EkTTabletAsCtrlBase() = default;

bool EkTTabletAsCtrlBase::HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second, std::int32_t /*mode*/) {
  return HaveIdenticalShape(first, second);
}

bool EkTTabletAsCtrlBase::HaveIdenticalShape(GzDbObjectId first, GzDbObjectId second) {
  return !first.isNull() && first == second;
}

GzDbObjectId EkTTabletAsCtrlBase::Merge(GzDbObjectId /*keep*/, GzDbObjectId /*drop*/) { return {}; }

void EkTTabletAsCtrlBase::DataClear() { data_->Clear(); }

void EkTTabletAsCtrlBase::DataSet(std::int32_t attribute, std::int32_t item, TValue value, int index) {
  if (value.type == TValue::kLong) data_->Set({attribute, item, index}, value.number);
}

EkIData* EkTTabletAsCtrlBase::DataGet() { return data_.get(); }
