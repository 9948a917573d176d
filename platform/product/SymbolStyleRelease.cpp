// The product tells the symbol module of every drawing that is about to go, so that a new drawing at the same address
// does not get the old one's style document. The platform links no module, so the call is found by name.

#include <dlfcn.h>

#include "Tessary/GzDbDatabase.h"
#include "platform/host/Host.h"

namespace {

class SymbolStyleRelease final : public GzDbDatabaseReactor {
 public:
  void databaseToBeDestroyed(GzDbDatabase* database) override {
    void* module = dlopen("XEVTSymbolObj.kem", RTLD_LAZY | RTLD_NOLOAD);
    if (!module) return;
    if (void* remove = dlsym(module, "REMOVE_DESC_SYMBOL")) reinterpret_cast<void (*)(GzDbDatabase*)>(remove)(database);
    dlclose(module);
  }
};

SymbolStyleRelease release;

const stand_in::Component kComponent([] { gzdbHostApplicationServices()->addReactor(&release); },
                                     [] { gzdbHostApplicationServices()->removeReactor(&release); });

}  // namespace
