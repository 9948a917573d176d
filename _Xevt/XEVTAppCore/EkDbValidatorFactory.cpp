#include "XEVTAppCore/EkDbValidatorFactory.h"

#include "XEVTAppCore/DemandLoadedEntry.h"
#include "XEVTAppSet/XEVTLibrary.h"

XEVTString EkDbValidatorFactory::GetName() { return L"EkDbValidator"; }

EkDbValidator* EkDbValidatorFactory::CreateValidator() { return new EkDbValidator; }

void EkDbValidatorFactoryManager::AddFactory(const XEVTString& name, const FactoryInfo& info) {
  factories_.insert_or_assign(name, info);
}

void EkDbValidatorFactoryManager::RemoveFactory(const XEVTString& name) { factories_.erase(name); }

EkDbValidator* EkDbValidatorFactoryManager::GetValidator(const XEVTString& name) const {
  const auto found = factories_.find(name);
  if (found == factories_.end()) return nullptr;
  const FactoryInfo& info = found->second;
  HMODULE library = XEVTLoadLibrary(info.libraryFile.c_str(), XEVT::kPlainLibrary);
  const auto make = reinterpret_cast<EkDbValidator* (*)()>(FindEntry(library, info.entryPoint));
  return make ? make() : nullptr;
}
