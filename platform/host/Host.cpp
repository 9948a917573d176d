#include "platform/host/Host.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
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

// Empty when the regular file is an ELF file of this system whose program headers and loaded segments it holds whole.
std::string LoaderFault(const std::filesystem::path& file) {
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
  constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  constexpr unsigned char kByteOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  using Header = ElfW(Ehdr);
  using Segment = ElfW(Phdr);
  Header header{};
  if (!read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder ||
      header.e_phentsize != sizeof(Segment)) {
    return kNotAModule;
  }
  std::vector<Segment> segments(header.e_phnum);
  if (!read(segments.data(), segments.size() * sizeof(Segment), header.e_phoff)) return kNotAModule;
  for (const Segment& segment : segments) {
    if (segment.p_type == PT_LOAD && (segment.p_offset > size || segment.p_filesz > size - segment.p_offset)) {
      return kNotAModule;
    }
  }
  return {};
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

std::filesystem::path FindLibraryFile(const std::filesystem::path& name) {
  const DynamicLinker& linker = DynamicLinker::Instance();
  const std::filesystem::path module = linker.FileOf(linker.Running());
  if (!module.empty() && !name.has_parent_path()) {
    if (std::filesystem::path beside = FindModuleFile(module.parent_path() / name); !beside.empty()) return beside;
  }
  return FindModuleFile(name);
}

std::string ModuleFileFault(const std::filesystem::path& file) {
  if (const std::filesystem::path found = FindModuleFile(file); !found.empty()) return LoaderFault(found);

  // Nothing of that name is a regular file: say what is there instead.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ModuleFolder();
  const std::filesystem::path exact = folder / file.filename();
  std::error_code error;
  const std::filesystem::file_status what = std::filesystem::status(folder.empty() ? "." : folder, error);
  if (!std::filesystem::exists(what)) return "no such folder " + folder.string();
  if (!std::filesystem::is_directory(what)) return folder.string() + " is not a folder";
  const std::filesystem::file_status link = std::filesystem::symlink_status(exact, error);
  if (std::filesystem::is_symlink(link) && !std::filesystem::exists(exact, error)) return "a link to nothing";
  if (std::filesystem::is_directory(exact, error)) return "is a directory";
  if (std::filesystem::exists(link)) return "not a regular file";
  return "no such module in " + folder.string();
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
