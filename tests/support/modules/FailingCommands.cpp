// A command module whose commands fail, each in its own way. They print a line first. Built again, it throws out of
// its entry point on the message THROWS_ON; there Print, which fails in no way, leaves that the only fault.

#include <stdexcept>

#include "Tessary/GzDbDatabase.h"
#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "Tessary/GzUtPrintf.h"

#ifndef THROWS_ON
#define THROWS_ON 0  // No message.
#endif

namespace {

constexpr const wchar_t* kGroup = L"TEST_COMMANDS";

void Print() { gzutPrintf(L"working\n"); }

void Throw() {
  gzutPrintf(L"working\n");
  throw std::runtime_error("out of paper");
}

void Refuse() {
  gzutPrintf(L"working\n");
  throw Gzad::eInvalidInput;
}

void ThrowEmpty() {
  gzutPrintf(L"working\n");
  throw std::runtime_error("");
}

// A message with control characters, which must not break the one line or reach the terminal as they are.
void ThrowLines() {
  gzutPrintf(L"working\n");
  throw std::runtime_error("first\nsecond\r\tthird\x1b[31m\x7f");
}

void ThrowNumber() {
  gzutPrintf(L"working\n");
  throw 42;
}

void ThrowText() {
  gzutPrintf(L"working\n");
  throw "out of ink";
}

void LeaveOpen() {
  gzutPrintf(L"working\n");
  GzDbBlockTableRecord* modelSpace = nullptr;
  gzdbOpenAs(modelSpace, gzdbHostApplicationServices()->workingDatabase()->modelSpaceId(), GzDb::kForRead);
}

// The drawing keeps the model space after it is closed, so the read goes through, against the host's rules.
void ReadClosed() {
  gzutPrintf(L"working\n");
  GzDbBlockTableRecord* modelSpace = nullptr;
  gzdbOpenAs(modelSpace, gzdbHostApplicationServices()->workingDatabase()->modelSpaceId(), GzDb::kForRead);
  modelSpace->close();
  gzutPrintf(L"%zu entities\n", modelSpace->entityIds().size());
}

}  // namespace

GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void*) {
  if (message == THROWS_ON) throw "out of order";
  GzEdCommandStack& stack = *gzedCommandStack();
  if (message == GzRx::kStartUp) {
    for (const auto& [name, function] : {std::pair{L"Print", &Print},
                                         {L"Throw", &Throw},
                                         {L"Refuse", &Refuse},
                                         {L"ThrowEmpty", &ThrowEmpty},
                                         {L"ThrowLines", &ThrowLines},
                                         {L"ThrowNumber", &ThrowNumber},
                                         {L"ThrowText", &ThrowText},
                                         {L"LeaveOpen", &LeaveOpen},
                                         {L"ReadClosed", &ReadClosed}}) {
      if (stack.addCommand(kGroup, name, L"", 0, function, nullptr) != Gzad::eOk) return GzRx::kFailure;
    }
  }
  if (message == GzRx::kUnload) stack.removeGroup(kGroup);
  return GzRx::kSuccess;
}

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
