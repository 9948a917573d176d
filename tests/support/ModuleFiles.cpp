/*
 * Makes three copies of a module, each with a single byte of its ELF header changed and the rest
 * left as it was.
 */
#include "tests/support/ModuleFiles.h"

#include <elf.h>
#include <link.h>

#include <cstddef>

std::vector<std::pair<std::string, std::string>> ForOtherProcessors(const std::string& module) {
  const struct {
    const char* name;
    std::size_t at;
    char flip;
  } changes[] = {{"machine", offsetof(ElfW(Ehdr), e_machine), 0x40},
                 {"class", EI_CLASS, ELFCLASS32 ^ ELFCLASS64},
                 {"order", EI_DATA, ELFDATA2LSB ^ ELFDATA2MSB}};
  std::vector<std::pair<std::string, std::string>> copies;
  for (const auto& [name, at, flip] : changes) {
    std::string bytes = module;
    // XOR with both constants combined swaps one for the other: class 2 ^ (1 ^ 2) gives 1, and 1
    // gives 2. If the module is too short to hold the byte, at() throws.
    bytes.at(at) ^= flip;
    copies.emplace_back(name, std::move(bytes));
  }
  return copies;
}
