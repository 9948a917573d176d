#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EkCommon/Opened.h"
#include "Tessary/GzDbEntity.h"
#include "platform/host/Host.h"
#include "platform/host/Probes.h"
#include "tests/support/Printers.h"

// A running host with a new working drawing, and a scratch folder that holds the test's own registry.
// A test fails when it leaves an object open or breaks one of the host's rules.
class HostTest : public testing::Test {
 protected:
  HostTest();
  ~HostTest() override;

  // The drawing that was the working one at the start, or that SaveAndReload put in its place.
  GzDbDatabase& Drawing() { return *drawings_.front(); }
  // A further drawing, kept until the test ends. The working database stays as it is.
  GzDbDatabase& NewDrawing();
  // Replaces Drawing() by what comes back from its file, and makes that the working database. Identities change.
  void SaveAndReload();

  const std::filesystem::path& Scratch() const { return scratch_; }

  // These fail the test when the platform refuses.
  static void LoadModule(std::wstring_view file);
  // Stores and closes an object: in the root dictionary, or in the model space, of the working database.
  static GzDbObjectId Store(std::wstring_view key, std::unique_ptr<GzDbObject> object);
  static GzDbObjectId Append(std::unique_ptr<GzDbEntity> entity);

  // The platform calls that the action makes; with names given, only the calls of those names.
  static std::vector<std::string> TraceOf(const std::function<void()>& action,
                                          std::initializer_list<std::string_view> calls = {});

 private:
  std::filesystem::path scratch_;
  std::unique_ptr<stand_in::Host> host_;
  std::vector<std::unique_ptr<GzDbDatabase>> drawings_;
};
