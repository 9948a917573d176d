#include <CLI/CLI.hpp>

#include <iostream>

#include "Tessary/GzDbDatabase.h"
#include "app/Failure.h"
#include "app/Show.h"
#include "platform/host/Host.h"

int main(int argc, char** argv) try {
  CLI::App program("Loads Ekad's modules into the stand-in host and runs them.", "ekad-host");
  program.require_subcommand(1);

  std::filesystem::path folder = "out";
  CLI::App* sample = program.add_subcommand("sample", "Build a drawing, save it and open it again");
  sample->add_option("--out", folder, "The folder to write into")->type_name("DIR")->capture_default_str();

  std::filesystem::path file;
  CLI::App* show = program.add_subcommand("show", "List a drawing's contents by class");
  show->add_option("FILE", file, "The drawing")->type_name("")->required();

  CLI11_PARSE(program, argc, argv);

  const stand_in::Host host;
  if (*sample) {
    std::filesystem::create_directories(folder);
    file = folder / "sample.drawing";
    Require(GzDbDatabase().saveAs(file), file);
  }
  Show(file, std::cout);
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "ekad-host: " << failure.what() << '\n';
  return 1;
}
