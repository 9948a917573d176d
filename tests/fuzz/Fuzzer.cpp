// The program that libFuzzer drives. Beside libFuzzer's own options it takes --target=NAME, and --seeds=DIR to write
// that target's seeds into a corpus first.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "tests/fuzz/Targets.h"

namespace {

FuzzTargets* targets = nullptr;
std::string_view target;

std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** values) {
  const std::span arguments(*values, *count);
  targets = new FuzzTargets;
  target = Option(arguments, "--target=");
  const std::filesystem::path corpus = Option(arguments, "--seeds=");
  if (corpus.empty()) return 0;
  int number = 0;
  for (const std::string& seed : targets->Seeds(target)) {
    std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  targets->Run(target, {reinterpret_cast<const char*>(data), size});
  return 0;
}
