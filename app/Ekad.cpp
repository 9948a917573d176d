#include "app/Ekad.h"

#include <link.h>

#include <string>
#include <utility>
#include <vector>

#include "EkCommon/Text.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "app/Failure.h"
#include "app/FormworkSymbols.h"
#include "platform/host/filing/WholeFile.h"
#include "platform/host/graphics/Svg.h"
#include "platform/product/settings/Job.h"

namespace {

namespace fs = std::filesystem;

// The files of the shared objects in the process, as the loader names them; the program itself has no name.
std::vector<fs::path> LoadedFiles() {
  std::vector<fs::path> files;
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t, void* found) {
        if (object->dlpi_name && *object->dlpi_name)
          static_cast<std::vector<fs::path>*>(found)->push_back(object->dlpi_name);
        return 0;
      },
      &files);
  return files;
}

bool SameFolder(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  return fs::equivalent(fs::absolute(file, error).parent_path(), folder, error);
}

// A copy of a module from elsewhere would run other code than the module folder's, and register its classes and
// services a second time. Throws for the first module that is loaded from neither folder, or twice.
void RequireModulesOnceFrom(const fs::path& folder, const fs::path& beside) {
  const std::vector<fs::path> loaded = LoadedFiles();
  for (const std::string_view module : {EKAD_MODULES}) {
    const std::wstring wanted = ek_text::FromUtf8(module);
    int copies = 0;
    for (const fs::path& file : loaded) {
      if (!ek_text::EqualIgnoringCase(ek_text::FromUtf8(file.filename().native()), wanted)) continue;
      if (!SameFolder(file, folder) && !SameFolder(file, beside)) {
        std::error_code error;
        const bool two = !beside.empty() && !fs::equivalent(beside, folder, error);
        throw Failure(std::string(module) + ": loaded from " + file.parent_path().string() + ", not from " +
                      folder.string() + (two ? " or " + beside.string() : ""));
      }
      if (++copies > 1) throw Failure(std::string(module) + ": loaded twice from " + folder.string());
    }
  }
}

}  // namespace

Ekad::Ekad(const std::filesystem::path& moduleFolder) : host_(moduleFolder) {
  for (const wchar_t* file : {L"XEVRKemDbEdit.kem", L"XEVTSymbolObj.kem", L"XevrDgStyle.kem", L"XEVXStyles.kem"}) {
    LoadModule(file);
  }
  RequireModulesOnceFrom(stand_in::ModuleFolder(), {});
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
  // Its libXEVTAppCore.so comes with it, by its run path from beside it, or from where LD_LIBRARY_PATH says.
  RequireModulesOnceFrom(stand_in::ModuleFolder(), stand_in::FindModuleFile(file).parent_path());
}

void Ekad::WorkOn(std::unique_ptr<GzDbDatabase> drawing) {
  drawing_ = std::move(drawing);
  gzdbHostApplicationServices()->setWorkingDatabase(drawing_.get());
}
