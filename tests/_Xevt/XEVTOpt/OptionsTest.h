/*
 * Gives the option tests their common ground: a macro that runs a test body in a child process,
 * the registry paths of profiles, a small set of described options and short readers for values. A
 * test makes a SampleOptions first, since option sets take their records from the descriptors of
 * the context that is current when they are made.
 */
#pragma once

#include <optional>
#include <string>

#include "XEVTAppSet/XEVTContext.h"
#include "XEVTOpt/OptionSets.h"
#include "XeVTCore/ProductVersion.h"
#include "platform/host/Profiles.h"
#include "platform/product/options/OptionDescriptors.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostTest.h"
#include "tests/support/RegistryContents.h"

// The library keeps its option sets and the last profile name until the process ends, so each test gets a process.
#define OPTIONS_TEST(Suite, Name)                                                       \
  void Suite##Name();                                                                   \
  TEST_F(Suite, Name) { EXPECT_TRUE(ChildProcess::Checking(Suite##Name).Succeeded()); } \
  void Suite##Name()

inline CString VersionPath(const CString& application) {
  return L"Software\\Tolvane\\Framewell\\QMT\\" + application + L"\\" + GetProductVersionNo();
}

inline CString ProfilePath(const CString& application, const CString& profile = L"Pendrake") {
  return VersionPath(application) + L"\\Profiles\\" + profile;
}

inline void DescribeReinforcement(std::vector<EkDbAttributeDescriptor> attributes) {
  stand_in::DescribeOptions(kContextReinforcement, L"XEVR_OBJ_OPTIONS", std::move(attributes));
}

// Attributes count from 1 and parameters from 11, so kLap is 14; kUnknown belongs to neither.
enum SampleNumber : std::int32_t { kBars = 1, kEmpty, kNets, kCover = 11, kGrade, kHooks, kLap, kUnknown = 99 };

// Gives the reinforcement application a few options, and makes it the current one.
class SampleOptions {
 public:
  SampleOptions() {
    DescribeReinforcement({
        {kBars, L"BARS", {{kCover, L"COVER", kTypeLong, L"25"}, {kGrade, L"GRADE", kTypeText, L"B500B-X"}}},
        {kEmpty, L"EMPTY", {}},
        {kNets, L"NETS", {{kHooks, L"HOOKS", kTypeFlag, L"5"}, {kLap, L"LAP", kTypeLength, L"0.3"}}},
    });
  }

 private:
  // As a member it makes the context current before the constructor's body runs, and gives the
  // former one back when the sample goes.
  XEVTContext scope_{kContextReinforcement};
};

inline std::optional<std::int32_t> IntegerOf(XEVTUsrOpt& options, std::int32_t attribute, std::int32_t parameter) {
  std::int32_t value = 0;
  return options.GetParameterValue(attribute, parameter, value) ? std::optional(value) : std::nullopt;
}

inline std::wstring TextOf(XEVTUsrOpt& options, std::int32_t attribute, std::int32_t parameter) {
  // Stays in place when the call below refuses, which tells a refusal from an empty text.
  CString text = L"(refused)";
  options.GetParameterValue(attribute, parameter, text);
  return text.c_str();
}

struct CountingUser final : XEVTOptionsUser {
  // Only counts, so a test can tell how often the set called its users.
  void Reinit() override { ++calls; }
  XEVTCONTEXT_TYPE Context() const { return context_; }

  int calls = 0;
};
