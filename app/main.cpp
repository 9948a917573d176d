#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/Command.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "app/Show.h"
#include "app/sample/Sample.h"

int main(int argc, char** argv) try {
  CLI::App program("Loads Ekad's modules into the stand-in host and runs them.", "ekad-host");
  std::filesystem::path modules;
  program.add_option("--modules", modules, "The folder of the modules, if not the program's own")->type_name("DIR");
  program.require_subcommand(1);

  std::filesystem::path folder = "out";
  CLI::App* sample = program.add_subcommand("sample", "Run all six modules, save the drawing and open it again");
  sample->add_option("--out", folder, "The folder to write into")->type_name("DIR")->capture_default_str();

  std::filesystem::path file, svg;
  CLI::App* show = program.add_subcommand("show", "List a drawing's contents by class");
  show->add_option("FILE", file, "The drawing")->type_name("")->required();
  show->add_option("--svg", svg, "Also draw its symbols into this file")->type_name("OUT");

  std::filesystem::path module, drawing, saveAs;
  std::string command;
  CLI::App* run = program.add_subcommand("run", "Give a command of a command module, on a drawing or on a new one");
  run->add_option("MODULE", module, "The command module")->type_name("")->required();
  run->add_option("COMMAND", command, "The name of the command")->type_name("")->required();
  run->add_option("DRAWING", drawing, "The drawing to work on")->type_name("");
  run->add_option("--save", saveAs, "Then save the drawing into this file")->type_name("FILE");

  CLI11_PARSE(program, argc, argv);

  Ekad ekad(modules);
  if (*sample) {
    RunSample(ekad, folder, std::cout);
  } else if (*run) {
    if (!drawing.empty()) ekad.Open(drawing);
    RunModuleCommand(module, command);
    if (!saveAs.empty()) RequireFile(ekad.Drawing().saveAs(saveAs), saveAs);
  } else {
    ekad.Open(file);
    ListClasses(ekad.Drawing(), std::cout);
    if (!svg.empty()) ekad.WriteSvg(svg);
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "ekad-host: " << failure.what() << '\n';
  return 1;
} catch (Gzad::ErrorStatus status) {
  std::cerr << "ekad-host: " << gzadStatusText(status) << '\n';
  return 1;
}
