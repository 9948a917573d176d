#include "platform/host/Host.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ranges>
#include <vector>

#include "EkCommon/ScopeExit.h"
#include "EkCommon/Text.h"
#include "Tessary/GzRxObject.h"
#include "platform/host/Reason.h"
#include "platform/host/runtime/DynamicLinker.h"

namespace stand_in {
namespace {

struct State {
  struct Steps {
    Component::Step start, stop;
  };

  std::vector<Steps> components;
  std::filesystem::path moduleFolder;
  bool running = false;
};

State& TheHost() {
  static State state;
  return state;
}

std::filesystem::path OwnFolder() {
  Dl_info library{};
  dladdr(reinterpret_cast<void*>(&OwnFolder), &library);
  return std::filesystem::absolute(library.dli_fname).parent_path();
}

// The machine of this system: that of the host's own library, whose ELF header is the first thing that the loader
// mapped of it.
std::uint16_t OwnMachine() {
  Dl_info library{};
  dladdr(reinterpret_cast<void*>(&OwnMachine), &library);
  return static_cast<const ElfW(Ehdr)*>(library.dli_fbase)->e_machine;
}

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Entry = ElfW(Dyn);

// The name that the file gives itself in its dynamic segment, from the string table that a loaded segment holds, as
// the loader reads it; empty when it gives none, or when the file, of `size` bytes, does not hold that segment.
std::string Soname(const auto& read, const std::vector<Segment>& segments, std::uint64_t size) {
  const auto dynamic = std::ranges::find(segments, PT_DYNAMIC, &Segment::p_type);
  if (dynamic == segments.end() || dynamic->p_offset > size || dynamic->p_filesz > size - dynamic->p_offset) return {};
  std::vector<Entry> entries(dynamic->p_filesz / sizeof(Entry));
  if (!read(entries.data(), entries.size() * sizeof(Entry), dynamic->p_offset)) return {};
  std::uint64_t table = 0;
  std::optional<std::uint64_t> name;
  for (const Entry& entry : entries) {
    if (entry.d_tag == DT_NULL) break;
    if (entry.d_tag == DT_STRTAB) table = entry.d_un.d_ptr;
    if (entry.d_tag == DT_SONAME) name = entry.d_un.d_val;
  }
  if (!name) return {};
  for (const Segment& segment : segments) {
    if (segment.p_type != PT_LOAD || table < segment.p_vaddr || table - segment.p_vaddr >= segment.p_filesz) continue;
    // The bytes of the segment from the name on.
    const std::uint64_t start = table - segment.p_vaddr + *name;
    if (start >= segment.p_filesz) return {};
    std::string text(std::min<std::uint64_t>(segment.p_filesz - start, 4096), '\0');
    if (!read(text.data(), text.size(), segment.p_offset + start)) return {};
    return text.substr(0, text.find('\0'));
  }
  return {};
}

// Empty when the regular file is an ELF file of this processor whose program headers and loaded segments it holds
// whole. Its soname, when it gives one, goes into `soname`.
std::string LoaderFault(const std::filesystem::path& file, std::string& soname) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return ErrorText(errno);
  const ScopeExit closing([descriptor] { ::close(descriptor); });
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return ErrorText(errno);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  // Only bytes that the file holds, however large the offsets that it gives.
  const auto read = [&](void* bytes, std::uint64_t count, std::uint64_t offset) {
    return offset <= size && count <= size - offset &&
           pread(descriptor, bytes, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
  };

  constexpr char kNotAModule[] = "not a module";
  constexpr char kCutShort[] = "cut short";
  constexpr char kForeign[] = "built for another processor";
  constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  constexpr unsigned char kByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  unsigned char ident[EI_NIDENT]{};
  if (!read(ident, SELFMAG, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return kNotAModule;
  // An ELF file from here on.
  if (!read(ident, sizeof ident, 0)) return kCutShort;
  const bool known = (ident[EI_CLASS] == ELFCLASS32 || ident[EI_CLASS] == ELFCLASS64) &&
                     (ident[EI_DATA] == ELFDATA2LSB || ident[EI_DATA] == ELFDATA2MSB);
  if (!known) return kNotAModule;
  if (ident[EI_CLASS] != kClass || ident[EI_DATA] != kByteOrder) return kForeign;
  Header header{};
  if (!read(&header, sizeof header, 0)) return kCutShort;
  if (header.e_machine != OwnMachine()) return kForeign;
  if (header.e_phentsize != sizeof(Segment)) return kNotAModule;
  std::vector<Segment> segments(header.e_phnum);
  if (!read(segments.data(), segments.size() * sizeof(Segment), header.e_phoff)) return kCutShort;
  for (const Segment& segment : segments) {
    if (segment.p_type == PT_LOAD && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
      return kCutShort;
    }
  }
  soname = Soname(read, segments, size);
  return {};
}

// The file of that name, in any letter case; a name without a folder is sought in ModuleFolder. Empty when missing.
std::filesystem::path FindModuleFile(const std::filesystem::path& name) {
  std::filesystem::path exact = name.has_parent_path() ? name : ModuleFolder() / name;
  std::error_code error;
  if (std::filesystem::is_regular_file(exact, error)) return exact;

  const std::wstring wanted = ek_text::FromUtf8(name.filename().native());
  for (const auto& entry : std::filesystem::directory_iterator(exact.parent_path(), error)) {
    const std::wstring found = ek_text::FromUtf8(entry.path().filename().native());
    if (ek_text::EqualIgnoringCase(found, wanted) && entry.is_regular_file(error)) return entry.path();
  }
  return {};
}

bool SameName(const std::filesystem::path& file, std::string_view name) {
  return ek_text::EqualIgnoringCase(ek_text::FromUtf8(file.filename().native()), ek_text::FromUtf8(name));
}

// The line for a module of a folder that breaks a rule: the file by its path, or the name alone where nothing is there.
std::string Line(std::string_view name, const std::filesystem::path& file, std::string_view fault) {
  return (file.empty() ? std::string(name) : file.string()) + ": " + std::string(fault);
}

// The files of the shared objects in the process, as the loader names them; the program itself has no name.
std::vector<std::filesystem::path> LoadedFiles() {
  std::vector<std::filesystem::path> files;
  dl_iterate_phdr(
      [](dl_phdr_info* object, std::size_t, void* found) {
        if (object->dlpi_name && *object->dlpi_name)
          static_cast<std::vector<std::filesystem::path>*>(found)->push_back(object->dlpi_name);
        return 0;
      },
      &files);
  return files;
}

}  // namespace

Host::Host(std::filesystem::path moduleFolder) {
  State& host = TheHost();
  if (host.running) gzrxAbort(L"A host is running already");
  host.moduleFolder = moduleFolder.empty() ? OwnFolder() : std::move(moduleFolder);
  host.running = true;
  for (const State::Steps& component : host.components) {
    if (component.start) component.start();
  }
}

Host::~Host() {
  State& host = TheHost();
  DynamicLinker::Instance().UnloadAll();
  for (const State::Steps& component : host.components | std::views::reverse) {
    if (component.stop) component.stop();
  }
  // Only now, since what the components kept may have had its code in a module.
  DynamicLinker::Instance().ReleaseRetained();
  host.running = false;
}

Component::Component(Step start, Step stop) {
  TheHost().components.push_back({start, stop});
  if (start && TheHost().running) start();
}

const std::filesystem::path& ModuleFolder() { return TheHost().moduleFolder; }

std::filesystem::path FindLibraryFile(const std::filesystem::path& name) {
  const DynamicLinker& linker = DynamicLinker::Instance();
  const std::filesystem::path module = linker.FileOf(linker.Running());
  if (!module.empty() && !name.has_parent_path()) {
    if (std::filesystem::path beside = FindModuleFile(module.parent_path() / name); !beside.empty()) return beside;
  }
  return FindModuleFile(name);
}

ModuleFile CheckModuleFile(const std::filesystem::path& name) {
  ModuleFile checked;
  checked.path = FindModuleFile(name);
  if (!checked.path.empty()) {
    checked.fault = LoaderFault(checked.path, checked.soname);
    return checked;
  }

  // Nothing of that name is a regular file: say what is there instead.
  const std::filesystem::path folder = name.has_parent_path() ? name.parent_path() : ModuleFolder();
  const std::filesystem::path exact = folder / name.filename();
  std::error_code error;
  const std::filesystem::file_status what = std::filesystem::status(folder.empty() ? "." : folder, error);
  const std::filesystem::file_status link = std::filesystem::symlink_status(exact, error);
  if (std::filesystem::exists(link)) checked.path = exact;
  if (!std::filesystem::exists(what)) {
    checked.fault = "no such folder " + folder.string();
  } else if (!std::filesystem::is_directory(what)) {
    checked.fault = folder.string() + " is not a folder";
  } else if (std::filesystem::is_symlink(link) && !std::filesystem::exists(exact, error)) {
    checked.fault = "a link to nothing";
  } else if (std::filesystem::is_directory(exact, error)) {
    checked.fault = "is a directory";
  } else if (std::filesystem::exists(link)) {
    checked.fault = "not a regular file";
  } else {
    checked.fault = "no such module in " + folder.string();
  }
  return checked;
}

std::string CheckModulesIn(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    if (const ModuleFile checked = CheckModuleFile(folder / name); !checked.fault.empty())
      return Line(name, checked.path, checked.fault);
  }
  return {};
}

std::string LoadModulesFrom(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
  // All of them before the loader maps any.
  std::vector<std::filesystem::path> files;
  for (const std::string_view name : names) {
    const ModuleFile checked = CheckModuleFile(folder / name);
    if (!checked.fault.empty()) return Line(name, checked.path, checked.fault);
    // Had the copy another soname, that name would not find it loaded, and the loader would seek another copy.
    if (checked.soname != name) return Line(name, checked.path, "its soname is not " + std::string(name));
    files.push_back(checked.path);
  }
  for (const std::filesystem::path& file : files) {
    if (!dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return dlerror();
  }
  return {};
}

std::string ModulesOnceFrom(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
  const std::vector<std::filesystem::path> loaded = LoadedFiles();
  for (const std::string_view name : names) {
    int copies = 0;
    for (const std::filesystem::path& file : loaded) {
      if (!SameName(file, name)) continue;
      std::error_code error;
      if (!std::filesystem::equivalent(std::filesystem::absolute(file, error).parent_path(), folder, error)) {
        return std::string(name) + ": loaded from " + file.parent_path().string() + ", not from " + folder.string();
      }
      if (++copies > 1) return std::string(name) + ": loaded twice from " + folder.string();
    }
  }
  return {};
}

void* FindOwnSymbol(void* library, const char* name) {
  void* symbol = library && name ? dlsym(library, name) : nullptr;
  if (!symbol) return nullptr;

  void* wanted = nullptr;
  void* found = nullptr;
  Dl_info info{};
  const bool known = dlinfo(library, RTLD_DI_LINKMAP, &wanted) == 0 && dladdr1(symbol, &info, &found, RTLD_DL_LINKMAP);
  return known && found == wanted ? symbol : nullptr;
}

}  // namespace stand_in
