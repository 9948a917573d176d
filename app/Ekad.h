#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Tessary/GzDbDatabase.h"
#include "platform/host/Host.h"

// A running host with the four database modules started, and a working drawing. All that fails here throws Failure.
class Ekad {
 public:
  // Without a folder, the modules are those beside the program's libraries.
  explicit Ekad(const std::filesystem::path& moduleFolder = {});

  GzDbDatabase& Drawing() const { return *drawing_; }
  // Each puts another drawing in the place of the working one.
  void NewDrawing();
  void Open(const std::filesystem::path& file);

  void WriteSvg(const std::filesystem::path& file) const;

  static void LoadModule(std::wstring_view file);

 private:
  void WorkOn(std::unique_ptr<GzDbDatabase> drawing);

  stand_in::Host host_;
  std::unique_ptr<GzDbDatabase> drawing_;
};
