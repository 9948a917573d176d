#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Tessary/GzDbDatabase.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/host/Host.h"

class FormworkSymbols;

// A running host with the four database modules started, and a working drawing. All that fails here throws Failure.
class Ekad {
 public:
  // Without a folder, the modules are those beside the program's libraries. Each module in the process must have
  // come from that folder, once.
  explicit Ekad(const std::filesystem::path& moduleFolder = {});
  ~Ekad();

  GzDbDatabase& Drawing() const { return *drawing_; }
  // Each puts another drawing in the place of the working one.
  void WorkOn(std::unique_ptr<GzDbDatabase> drawing);
  void Open(const std::filesystem::path& file);

  void WriteSvg(const std::filesystem::path& file) const;

  static void LoadModule(std::wstring_view file);
  // And requires each module in the process once, from the module folder, as the constructor does.
  static void LoadCommandModule(const std::filesystem::path& file);

  // The editor factory of a reinforcement class.
  template <class T>
  static EkIEdFactory& FactoryOf() {
    return *EkEdFactoryMapSingleton::Instance().at(GetObjectMaps(kContextReinforcement)->Obj2Num(T().GetName()));
  }

 private:
  stand_in::Host host_;
  std::unique_ptr<FormworkSymbols> formworkSymbols_;
  std::unique_ptr<GzDbDatabase> drawing_;
};
