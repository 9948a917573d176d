// The command line of ekad-host. Each subcommand is a function that adds it to the program and, once it is chosen,
// says what work it does with the running host. A failure is one line on the standard error and status 1; a command
// line that is wrong is one line and status 2.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Command.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "app/Show.h"
#include "app/sample/Folder.h"
#include "app/sample/Sample.h"
#include "platform/host/Probes.h"

namespace {

namespace fs = std::filesystem;

// What the chosen subcommand does with the running host. It is kept until the program ends, past the host.
using Work = std::function<void(Ekad&)>;

constexpr int kWrongCommandLine = 2;

// For the names of files and folders.
const CLI::Validator kNotEmpty([](const std::string& name) { return name.empty() ? "the name is empty" : ""; }, "");

// The sample's folder is held in `held`.
void AddSample(CLI::App& program, Work& work, std::optional<SampleFolder>& held) {
  const auto folder = std::make_shared<fs::path>("out");
  CLI::App* sample = program.add_subcommand("sample", "Run all six modules, save the drawing and open it again");
  sample->add_option("--out", *folder, "The folder to write into")
      ->type_name("DIR")
      ->capture_default_str()
      ->check(kNotEmpty);
  sample->callback([&work, &held, folder] {
    work = [&held, folder](Ekad& ekad) {
      held.emplace(*folder);
      RunSample(ekad, *folder, std::cout);
    };
  });
}

void AddShow(CLI::App& program, Work& work) {
  const auto drawing = std::make_shared<fs::path>();
  const auto picture = std::make_shared<fs::path>();
  CLI::App* show = program.add_subcommand("show", "Count a drawing's objects by class");
  show->add_option("FILE", *drawing, "The drawing")->type_name("")->required()->check(kNotEmpty);
  show->add_option("--svg", *picture, "Also draw its symbols into this file")->type_name("OUT")->check(kNotEmpty);
  show->callback([&work, drawing, picture] {
    work = [drawing, picture](Ekad& ekad) { ShowDrawing(ekad, *drawing, *picture, std::cout); };
  });
}

void AddRun(CLI::App& program, Work& work) {
  struct Arguments {
    fs::path module, drawing, saveAs;
    std::string command;
  };
  const auto given = std::make_shared<Arguments>();
  CLI::App* run = program.add_subcommand("run", "Give a command of a command module, on a drawing or on a new one");
  run->add_option("MODULE", given->module, "The command module")->type_name("")->required()->check(kNotEmpty);
  run->add_option("COMMAND", given->command, "The name of the command")->type_name("")->required()->check(kNotEmpty);
  run->add_option("DRAWING", given->drawing, "The drawing to work on")->type_name("")->check(kNotEmpty);
  run->add_option("--save", given->saveAs, "Then save the drawing into this file")->type_name("FILE")->check(kNotEmpty);
  run->callback([&work, given] {
    work = [given](Ekad& ekad) {
      if (!given->drawing.empty()) ekad.Open(given->drawing);
      RunModuleCommand(given->module, given->command);
      if (!given->saveAs.empty()) RequireFile(ekad.Drawing().saveAs(given->saveAs), given->saveAs);
    };
  });
}

// The first argument that the program, or the subcommand that was chosen, did not expect.
std::string Unexpected(const CLI::App& program) {
  const CLI::App* app = &program;
  while (app->remaining(false).empty() && !app->get_subcommands().empty()) app = app->get_subcommands().front();
  const std::vector<std::string> extras = app->remaining(false);
  if (extras.empty()) return "an argument was not expected";
  const std::string& first = extras.front();
  const std::string shown = first.empty() ? "''" : first;
  if (app != &program)
    return shown + ": " + app->get_name() + " has no such " + (first[0] == '-' ? "option" : "argument");
  if (first[0] == '-') return shown + ": no such option";
  return shown + ": no such subcommand; ekad-host --help lists them";
}

// An option given more than once, or last and without its name; `last` is the last argument.
std::string Mismatched(const CLI::App& program, const std::string& last, const CLI::ParseError& error) {
  for (const CLI::App* app = &program; app;
       app = app->get_subcommands().empty() ? nullptr : app->get_subcommands().front()) {
    for (const CLI::Option* option : app->get_options()) {
      if (option->count() > 1) return option->get_name() + ": given more than once";
    }
  }
  return last.starts_with("--") ? last + ": the name is missing" : error.what();
}

// Last first, as CLI11 takes them. CLI11 reads "--out=" as "--out", which then takes the next argument for its name;
// here such an option has the empty name that was written.
std::vector<std::string> Arguments(const CLI::App& program, int argc, char** argv) {
  const auto takesName = [&](const std::string& name) {
    std::vector<const CLI::App*> apps = program.get_subcommands({});
    apps.push_back(&program);
    return std::ranges::any_of(apps, [&](const CLI::App* app) {
      const CLI::Option* option = app->get_option_no_throw(name);
      return option && option->get_items_expected_max() > 0;
    });
  };
  std::vector<std::string> arguments;
  int i = 1;
  for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    std::string argument = argv[i];
    const bool empty = argument.starts_with("--") && argument.find('=') + 1 == argument.size() &&
                       takesName(argument.substr(0, argument.size() - 1));
    if (empty) argument.pop_back();
    arguments.push_back(std::move(argument));
    if (empty) arguments.emplace_back();
  }
  arguments.insert(arguments.end(), argv + i, argv + argc);
  std::ranges::reverse(arguments);
  return arguments;
}

// The status to end with at once, or -1 when the command line was sound.
int Parse(CLI::App& program, int argc, char** argv) {
  try {
    std::vector<std::string> arguments = Arguments(program, argc, argv);
    program.parse(arguments);
    return -1;
  } catch (const CLI::CallForHelp& help) {
    return Reporting([&] { program.exit(help); });
  } catch (const CLI::CallForVersion& version) {
    return Reporting([&] { program.exit(version); });
  } catch (const CLI::ExtrasError&) {
    return Complain(Unexpected(program), kWrongCommandLine);
  } catch (const CLI::RequiredError& error) {
    // An unknown option, such as a file name with a leading dash, is set aside, so what it stood for seems missing.
    return Complain(program.remaining_size(true) > 0 ? Unexpected(program) : error.what(), kWrongCommandLine);
  } catch (const CLI::ArgumentMismatch& error) {
    return Complain(Mismatched(program, argv[argc - 1], error), kWrongCommandLine);
  } catch (const CLI::ParseError& error) {
    return Complain(error.what(), kWrongCommandLine);
  }
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int EkadHostMain(int argc, char** argv) {
  CLI::App program("Loads Ekad's modules into the stand-in host and runs them.", "ekad-host");
  program.set_version_flag("--version", "ekad-host " EKAD_VERSION);
  fs::path modules;
  program.add_option("--modules", modules, "The folder of the modules, if not the program's own")
      ->type_name("DIR")
      ->check(kNotEmpty);
  program.require_subcommand(0, 1);

  // Declared before the host, so the sample's folder, taken once the work begins, is let go only after the host has
  // closed the registry in it.
  std::optional<SampleFolder> sampleFolder;
  Work work;
  AddSample(program, work, sampleFolder);
  AddShow(program, work);
  AddRun(program, work);
  if (const int status = Parse(program, argc, argv); status >= 0) return status;
  if (!work) return Complain("a subcommand is required; ekad-host --help lists them", kWrongCommandLine);

  return Reporting([&] {
    {
      Ekad ekad(modules);
      work(ekad);
    }
    // Any misuse of the host in the whole run that the work did not report, such as a module that threw as the host
    // unloaded it.
    for (const std::string& misuse : probes::TakeMisuse()) throw Failure(misuse);
  });
}
