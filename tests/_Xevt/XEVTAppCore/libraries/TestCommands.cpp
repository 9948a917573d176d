// Prints a word for everything that happens to it, from its loading to its unloading.

#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzEdScript.h"
#include "Tessary/GzEdUIContext.h"
#include "Tessary/GzUtPrintf.h"
#include "XEVTDB/EkDbValidator.h"

namespace {

const struct Lifetime {
  Lifetime() { gzutPrintf(L"loaded "); }
  ~Lifetime() { gzutPrintf(L"unloaded "); }
} kLifetime;

class Context : public GzEdUIContext {
 public:
  Context() { gzutPrintf(L"context "); }
  ~Context() override { gzutPrintf(L"~context "); }

  void* getMenuContext(const GzRxClass* cls, const GzArray<GzDbObjectId>& ids) override {
    gzutPrintf(L"menu(%ls,%zu) ", cls->name(), ids.size());
    return this;
  }
  void onCommand(std::uint32_t id) override { gzutPrintf(L"item(%u) ", id); }
  void OnUpdateMenu() override { gzutPrintf(L"update "); }
};

class Validator : public EkDbValidator {
 public:
  ~Validator() override { gzutPrintf(L"~validator "); }
};

}  // namespace

extern "C" {

GZ_API void Hello() { gzutPrintf(L"hello "); }

// Gives the command "INNER", through which a test acts in the middle of a run.
GZ_API void Outer() {
  gzutPrintf(L"( ");
  gzedCommandStack()->run(L"INNER");
  gzutPrintf(L") ");
}

GZ_API void Script() { gzutPrintf(L"script%d(%d) ", gzedGetFunCode(), std::get<std::int32_t>(gzedGetArgs()->value)); }

GZ_API GzEdUIContext* MakeContext() { return new Context; }

GZ_API EkDbValidator* MakeValidator() { return new Validator; }
}
