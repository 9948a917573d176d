#include "XEVRKemDbEdit/associations/EkTTabletAsCtrl.h"
#include "XEVRKemDbEdit/associations/XevrTAssociationIterator.h"
#include "XEVRKemDbEdit/framework/EkEdFactory.h"
#include "XEVRKemDbEdit/framework/EkEdFactoryRegistrar.h"

namespace {

constexpr std::int32_t kTypeDoubleBarNumber = 2010;
constexpr std::int32_t kTypeDoubleBarTable = 2011;

// Associations have iterators and a control, but no editor.
template <class T>
class EkTTabletAsFactory final : public EkEdFactory {
 public:
  using Key = T;

  XevrITypeIterator<EkIData>* CreateDataIterator(std::int32_t openMode) override {
    return new XevrTBaseClassIterator<XevrTAssociationIterator<T>, EkIData>(static_cast<GzDb::OpenMode>(openMode));
  }
  XevrITypeIterator<GzDbObjectId>* CreateIdIterator() override { return new XevrTAssociationIdIterator<T>; }
  EkIAssociationCtrl* CreateAssociationCtrl() override { return new EkTTabletAsCtrl<T>; }
};

template <class T1, class T2>
class EkTDoubleBarTabletAsFactory final : public EkEdFactory {
 public:
  EkIAssociationCtrl* CreateAssociationCtrl() override { return new EkTDoubleBarTabletAsCtrl<T1, T2>; }
};

}  // namespace

void EkEdFactoryRegistrar::RegisterTabletAsFactories() {
  Register<EkTTabletAsFactory<XevrAsTabletNumber>>();
  Register<EkTTabletAsFactory<XevrAsTabletTable>>();
  Register<EkTTabletAsFactory<XevrAsSurfaceTabletNumber>>();
  Register<EkTTabletAsFactory<XevrAsSurfaceTabletTable>>();
  Register<EkTTabletAsFactory<XevrAsNetNumber>>();
  Register<EkTTabletAsFactory<XevrAsNetTable>>();
  Register<EkTDoubleBarTabletAsFactory<XevrAsTabletNumber, XevrAsTabletNumber>>(kTypeDoubleBarNumber);
  Register<EkTDoubleBarTabletAsFactory<XevrAsTabletTable, XevrAsTabletTable>>(kTypeDoubleBarTable);
}
