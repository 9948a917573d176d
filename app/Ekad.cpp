#include "app/Ekad.h"

#include <string>
#include <utility>

#include "EkCommon/Text.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "app/Failure.h"
#include "app/FormworkSymbols.h"
#include "platform/host/filing/WholeFile.h"
#include "platform/host/graphics/Svg.h"
#include "platform/product/settings/Job.h"

namespace {

// Each module in the process comes from the module folder, once.
void RequireModulesOnce() {
  if (std::string fault = stand_in::ModulesOnceFrom(stand_in::ModuleFolder(), {EKAD_MODULES}); !fault.empty())
    throw Failure(fault);
}

}  // namespace

Ekad::Ekad(const std::filesystem::path& moduleFolder) : host_(moduleFolder) {
  for (const wchar_t* file : {L"XEVRKemDbEdit.kem", L"XEVTSymbolObj.kem", L"XevrDgStyle.kem", L"XEVXStyles.kem"}) {
    LoadModule(file);
  }
  RequireModulesOnce();
  formworkSymbols_ = std::make_unique<FormworkSymbols>();
  // A reinforcement job would leave the numbers of cotes and levels to a units service, which there is not.
  stand_in::SetActiveJob(kContextFormwork);
  WorkOn(std::make_unique<GzDbDatabase>());
}

Ekad::~Ekad() = default;

void Ekad::Open(const std::filesystem::path& file) {
  std::unique_ptr<GzDbDatabase> loaded;
  RequireFile(GzDbDatabase::load(file, loaded), file);
  WorkOn(std::move(loaded));
}

void Ekad::WriteSvg(const std::filesystem::path& file) const {
  std::string svg;
  RequireFile(stand_in::ModelSpaceToSvg(*drawing_, svg), file);
  RequireFile(stand_in::ReplaceWholeFile(file, svg), file);
}

void Ekad::LoadModule(std::wstring_view file) {
  GzRxDynamicLinker& linker = *gzrxDynamicLinker();
  if (!linker.loadModule(file)) throw Failure(linker.lastError());
}

void Ekad::LoadCommandModule(const std::filesystem::path& file) {
  LoadModule(ek_text::FromUtf8(file.native()));
  // The modules that it links, such as libXEVTAppCore.so, the loader finds loaded, as ekad-host loads all six first;
  // but a name in another letter case would bring a second copy.
  RequireModulesOnce();
}

void Ekad::WorkOn(std::unique_ptr<GzDbDatabase> drawing) {
  drawing_ = std::move(drawing);
  gzdbHostApplicationServices()->setWorkingDatabase(drawing_.get());
}
