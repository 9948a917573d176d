/*
 * Sets up the options in a registry of the sample's own and runs a command from a module, both
 * within the given folder. SetUpOptions clears away the old registry files, points the environment
 * to the new ones, writes the locale, runs the product's setup and reads one option back as proof.
 * RunCommand captures what the command prints and looks for its first line in the log.
 */
#include <cstdlib>

#include "EkCommon/RegistryKey.h"
#include "XEVTAppSet/XEVTConfig.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTOpt/Applications.h"
#include "XEVTOpt/OptionSets.h"
#include "XEVTOpt/SetupRegistry.h"
#include "app/Command.h"
#include "app/Failure.h"
#include "app/sample/Folder.h"
#include "app/sample/Sample.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Reason.h"
#include "platform/host/filing/WholeFile.h"
#include "platform/system/RegistryFile.h"
#include "platform/system/TextFileFailure.h"

namespace {

constexpr std::int32_t kAttrSteelDisplay = 770;
constexpr std::int32_t kParMachiningColour = 8529;

// Fails unless done, with the reason that the registry gave.
void RequireRegistry(bool done, const std::filesystem::path& registry, const std::string& task) {
  // Returning here keeps a reason left over from some earlier call out of a step that succeeded.
  if (done) return;
  const std::string& reason = stand_in::LastReason().words;
  throw Failure(registry.string() + ": cannot " + task + (reason.empty() ? "" : ": " + reason));
}

// What the product's installer leaves in the registry: here, British English.
void InstallLocale(const std::filesystem::path& registry) {
  const CString path = CString(kProductKey) + kCommon.prefix + L"\\" + COMMON_CFG()->GetApplicationVersion();
  const RegistryKey key = CreateKey(HKEY_LOCAL_MACHINE, path);
  // A null key stops the && before the write. The value is text: the hexadecimal language
  // identifier 0x0809 without its leading zero.
  RequireRegistry(key && SetTextValue(key.get(), L"GzadLocaleId", L"809") == ERROR_SUCCESS, registry,
                  "write the registry");
}

}  // namespace

std::string SetUpOptions(const std::filesystem::path& folder) {
  // The folder is the sample's, so is any registry in it.
  const std::filesystem::path registry = folder / SampleFolder::kRegistry;
  for (const char* ending : SampleFolder::kRegistryEndings) {
    // The ending is added to the whole name and replaces no extension.
    const std::filesystem::path file = registry.native() + ending;
    // For a file that does not exist, remove gives false but sets no error. Only a real error
    // fails, so the first run in a new folder passes.
    if (std::error_code error; !std::filesystem::remove(file, error) && error) {
      throw Failure(file.string() + ": " + stand_in::ErrorText(error.value()));
    }
  }
  // This has to come before the first registry access below. It also overrides a value that the
  // caller's environment brought along.
  setenv("EKAD_REGISTRY", registry.c_str(), /*replace=*/1);
  InstallLocale(registry);
  RequireRegistry(SetupRegistry(), registry, "set up the options");

  // A named object, so that the context lasts through the OPT() calls down to the return; a
  // temporary would end with its own statement.
  const XEVTContext steel(kContextSteel);
  std::int32_t colour = 0;
  // OPT() is tested before its first use, and the return below is reached only if this read
  // succeeded.
  Require(OPT() && OPT()->GetParameterValue(kAttrSteelDisplay, kParMachiningColour, colour), "read an option");
  return "a new registry in " + registry.string() + ", set up as on first use; the colour of machining marks in " +
         "steel drawings, the option " + ek_text::ToUtf8(OPT()->Par2Str(kParMachiningColour)) + ", is " +
         std::to_string(colour);
}

std::string RunCommand(const std::filesystem::path& folder) {
  // The log is written only where its file exists.
  const std::filesystem::path log = folder / SampleFolder::kLog;
  // Emptying the log also makes sure that the line found below was written by this run.
  RequireFile(stand_in::ReplaceWholeFile(log, {}), log);
  CFG()->SetPath(L"PATHBIN", ek_text::FromUtf8(folder.native()));
  stand_in::CommandLineCapture commandLine;
  // Discards any earlier error, so that the one taken after the command belongs to the command.
  stand_in::TakeTextFileError();
  RunModuleCommand("ExampleModule.kem", "CountEntities");
  const std::string printed = commandLine.Take();
  // The log reports a line that it could not write, but not why.
  const int error = stand_in::TakeTextFileError();

  // Keeps the first line. Without a line break, find gives npos and substr keeps the whole text.
  const std::string answer = printed.substr(0, printed.find('\n'));
  std::string logged;
  RequireFile(stand_in::ReadWholeFile(log, logged), log);
  if (logged.find(answer) == std::string::npos) {
    throw Failure(error != 0 ? log.string() + ": " + stand_in::ErrorText(error) : "cannot write " + log.string());
  }
  return "the example command module's CountEntities printed \"" + answer + "\" and wrote it to its log, " +
         log.string();
}
