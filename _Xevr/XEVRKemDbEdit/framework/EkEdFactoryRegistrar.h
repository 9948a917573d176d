#pragma once

#include <cstdint>

#include "XEVRKemDbEdit/framework/EkItemClass.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"

// Fills the editor-factory registry, a family at a time; each family defines its operation in its own folder.
// A number that is taken keeps its factory, and nothing is ever taken out.
class EkEdFactoryRegistrar {
 public:
  void RegisterSpiralSpringEdFactories();
  void RegisterPullEdFactories();
  void RegisterLineDistrEdFactories();
  void RegisterPointDistrEdFactories();
  void RegisterDescEdFactories();
  void RegisterTableEdFactories();
  void RegisterNetEdFactories();
  void RegisterNetSideDistrEdFactories();
  void RegisterSurfaceEdFactories();
  void RegisterRadialEdFactories();
  void RegisterTabletAsFactories();

 private:
  // Under the type number of `Factory::Key`, whatever the object maps give for it, unless a number is named.
  template <class Factory>
  static void Register() {
    Register<Factory>(TypeNumberOf<typename Factory::Key>());
  }
  template <class Factory>
  static void Register(std::int32_t number) {
    Insert(number, new Factory);
  }

  // Takes the factory over.
  static void Insert(std::int32_t number, EkIEdFactory* factory);
};
