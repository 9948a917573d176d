#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzEdScript.h"
#include "Tessary/GzUtPrintf.h"
#include "platform/host/CommandLine.h"
#include "tests/support/HostTest.h"

namespace {

using Commands = HostTest;

TEST_F(Commands, TheNewestOfANameRunsUntilItsGroupGoes) {
  stand_in::CommandLineCapture commandLine;
  GzEdCommandStack& stack = *gzedCommandStack();
  const auto first = [] { gzutPrintf(L"first "); };
  const auto second = [] {
    gzedCommandStack()->removeGroup(L"nets");
    gzutPrintf(L"second ");
  };
  EXPECT_EQ(stack.addCommand(L"Bars", L"Draw", L"", 0, first, nullptr), Gzad::eOk);
  EXPECT_EQ(stack.addCommand(L"BARS", L"DRAW", L"", 0, second, nullptr), Gzad::eDuplicateKey);
  EXPECT_EQ(stack.addCommand(L"Bars", L"Erase", L"", 0, nullptr, nullptr), Gzad::eInvalidInput);
  EXPECT_EQ(stack.addCommand(L"Nets", L"Draw", L"", 0, second, nullptr), Gzad::eOk);

  EXPECT_EQ(stack.run(L"draw"), Gzad::eOk);
  EXPECT_EQ(stack.run(L"draw"), Gzad::eOk);
  EXPECT_EQ(stack.run(L""), Gzad::eKeyNotFound);
  EXPECT_EQ(commandLine.Take(), "second first ");
}

TEST_F(Commands, OnlyAModuleDefinesScriptFunctions) {
  EXPECT_EQ(gzedDefun(L"Stray", 0), Gzad::eNotApplicable);
  EXPECT_EQ(gzedInvoke(L"Stray", nullptr), Gzad::eKeyNotFound);
}

TEST_F(Commands, TheCommandLineTakesLongAndWideText) {
  stand_in::CommandLineCapture commandLine;
  gzutPrintf(L"%ls%.1f %ls", L"\u00D8", 12.5, std::wstring(5000, L'x').c_str());
  EXPECT_EQ(commandLine.Take(), "\u00D812.5 " + std::string(5000, 'x'));
}

}  // namespace
