/*
 * Checks how modules and command libraries are found, vetted, loaded and unloaded, and how an
 * object outlives the absence of its module. Files are first judged by CheckModuleFile, and the
 * tests feed it copies of real modules that are cut, altered or linked. The object tests pass one
 * drawing file between processes and module versions: a child process writes it, this process
 * saves it again with the note as a proxy, and a suitable module then reads the note back.
 */
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>

#include "EkCommon/ClassRegistration.h"
#include "EkCommon/Text.h"
#include "System/Library.h"
#include "Tessary/GzRxDynamicLinker.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HostTest.h"
#include "tests/support/KpfStream.h"
#include "tests/support/ModuleFiles.h"

namespace {

using testing::ElementsAre;

// Holds the drawing file that the last two tests work on. Its helpers run in the order
// SaveNoteElsewhere, ResaveWithProxy, ExpectNote, and the test loads or unloads modules between
// them to decide whether the note is read as itself or as a proxy.
class Modules : public HostTest {
 protected:
  // The fields of a note in filing order. The same list serves as input when the note is filled
  // and as the expected output when it is written again, so both sides stay in step.
  static Stream NoteData(std::int32_t version, GzDbObjectId link) {
    return {std::int16_t{1}, version, L"Ø 12", HardPointer{link}};
  }

  // In another process, which alone has loaded the module: a note that names and observes the object stored before it.
  void SaveNoteElsewhere(std::wstring_view module, std::int32_t version) {
    ChildProcess writer([&] {
      LoadModule(module);
      const GzDbObjectId target = Store(L"target", std::make_unique<GzDbObject>());
      std::unique_ptr<GzDbObject> note(GzDbObject::cast(ek_class::Find(L"TestNote")->create()));
      // The target is stored first because the note's data holds its id. The outcome is kept in a
      // bool, since the lambda's result is what tells the parent whether the child succeeded.
      const bool filled = Read(NoteData(version, target), *note) == Gzad::eOk;
      const GzDbObjectId id = Store(L"note", std::move(note));
      // The temporary Opened ends with this statement, so the target is no longer held by it when
      // the drawing is saved.
      Opened<GzDbObject>(target, GzDb::kForWrite)->addPersistentReactor(id);
      return filled && Drawing().saveAs(file_) == Gzad::eOk;
    });
    ASSERT_TRUE(writer.Succeeded());
  }

  // Needs a module that can read this version of the note to be loaded already. The expected data
  // is rebuilt with the target's id in the newly loaded drawing, so the check is that the pointer
  // still leads to the same object, not that an id kept its value.
  void ExpectNote(std::int32_t version) {
    std::unique_ptr<GzDbDatabase> drawing;
    ASSERT_EQ(GzDbDatabase::load(file_, drawing), Gzad::eOk);
    // Declared after the drawing, so both openings are destroyed before the database they belong
    // to.
    const Opened<GzDbObject> note(Entry(*drawing, L"note"), GzDb::kForRead);
    const Opened<GzDbObject> target(Entry(*drawing, L"target"), GzDb::kForRead);
    ASSERT_TRUE(note && target && target->reactors());
    EXPECT_EQ(Written(*note), NoteData(version, target->objectId()));
    EXPECT_THAT(*target->reactors(), ElementsAre(GzDbReactorEntry{.persistent = note->objectId()}));
  }

  // Loads the file with the note as a proxy, changes the drawing around it and saves it again.
  void ResaveWithProxy() {
    std::unique_ptr<GzDbDatabase> drawing;
    ASSERT_EQ(GzDbDatabase::load(file_, drawing), Gzad::eOk);
    // Holds only while no loaded module can read the note, either because its module is absent or
    // because the one loaded is older than the data.
    EXPECT_EQ(Opened<GzDbProxyObject>(Entry(*drawing, L"note"), GzDb::kForRead)->originalClassName(), L"TestNote");
    // Adding an entry makes the saved drawing differ from the loaded one, so the proxy's data has
    // to be written out among changed contents.
    StoreAt(*Opened<GzDbDictionary>(drawing->namedObjectsDictionaryId(), GzDb::kForWrite), L"later",
            std::make_unique<GzDbObject>());
    ASSERT_EQ(drawing->saveAs(file_), Gzad::eOk);
  }

  static GzDbObjectId Entry(const GzDbDatabase& drawing, std::wstring_view key) {
    GzDbObjectId id;
    Opened<GzDbDictionary>(drawing.namedObjectsDictionaryId(), GzDb::kForRead)->getAt(key, id);
    return id;
  }

  const std::filesystem::path file_ = Scratch() / "note.drawing";
};

TEST_F(Modules, AModuleIsFoundInAnyLetterCaseAndRunsItsHooksInOrderOnce) {
  // ElementsAre takes the whole trace, so the second load, under another letter case, must add no
  // line to it.
  EXPECT_THAT(TraceOf([] {
                LoadModule(L"testnotes.KEM");
                LoadModule(L"TestNotes.kem");
              }),
              ElementsAre("RegisterModule", "RegisterObj TEST_NOTE 9000", "LoadModules", "RegisterClasses",
                          "newGzRxClass TestNote", "RegisterClassServants", "RegisterServices"));
  EXPECT_STREQ(ek_class::Find(L"TestNote")->parent()->name(), L"XevtObject");

  // Created while the module is loaded and used after it is unloaded: the class can no longer be
  // found by name, yet the object must still answer for its base class. The unloading hooks mirror
  // the loading ones in reverse.
  const std::unique_ptr<GzRxObject> survivor(ek_class::Find(L"TestNote")->create());
  EXPECT_THAT(TraceOf([] { EXPECT_TRUE(gzrxDynamicLinker()->unloadModule(L"TESTNOTES.kem")); }),
              ElementsAre("UnRegisterServices", "UnRegisterClassServants", "UnRegisterClasses", "UnLoadModules"));
  EXPECT_EQ(ek_class::Find(L"TestNote"), nullptr);
  EXPECT_TRUE(survivor->isKindOf(GzDbObject::desc()));
}

TEST_F(Modules, AFaultyModuleIsRefusedInOneLineThatNamesIt) {
  std::ofstream(Scratch() / "Text.kem") << "no library";
  std::ifstream whole(stand_in::ModuleFolder() / "TestNotes.kem", std::ios::binary);
  std::ofstream(Scratch() / "Cut.kem", std::ios::binary)
      << std::string{std::istreambuf_iterator<char>(whole), {}}.substr(0, 5'000);
  // Each file fails at a different stage: finding it, reading it as a library, looking up its
  // entry point, comparing its version, or calling into it. A name without a folder is looked for
  // in the module folder.
  const std::pair<std::string, const char*> cases[] = {
      {"Missing.kem", "no such module"},
      {"TestNoEntry.kem", "no entry point"},
      {"TestOtherVersion.kem", "another interface version"},
      {"TestVersionThrows.kem", "threw out of gzrxGetApiVersion"},
      {Scratch() / "Text.kem", "not a module"},
      {Scratch() / "Cut.kem", "cut short"},
  };
  GzRxDynamicLinker& linker = *gzrxDynamicLinker();
  for (const auto& [file, reason] : cases) {
    EXPECT_FALSE(linker.loadModule(ek_text::FromUtf8(file)));
    EXPECT_FALSE(linker.isLoaded(ek_text::FromUtf8(file)));
    EXPECT_THAT(linker.lastError(), testing::AllOf(testing::StartsWith(file), testing::HasSubstr(reason)));
    // Nor is its library left in the process.
    const std::filesystem::path found = stand_in::CheckModuleFile(file).path;
    // RTLD_NOLOAD gives a handle only if the library is already in the process. Such a handle
    // counts as one more reference, so it is closed again. The path is empty where no file was
    // found.
    if (void* mapped = found.empty() ? nullptr : dlopen(found.c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
      dlclose(mapped);
      ADD_FAILURE() << file << " stays loaded";
    }
  }
}

// What the loader would map past the end of a file kills the process, so the file is looked at first.
TEST_F(Modules, OnlyAWholeModuleFileMayGoToTheLoader) {
  namespace fs = std::filesystem;
  std::ifstream whole(stand_in::ModuleFolder() / "XEVXStyles.kem", std::ios::binary);
  const std::string module{std::istreambuf_iterator<char>(whole), {}};
  // The longest cut is 1,000,000 bytes. A smaller module would make that copy the whole file, and
  // the row that expects it to be cut short would be wrong.
  ASSERT_GT(module.size(), 1'000'000U);
  const fs::path folder = Scratch();
  // Inside the ELF header, inside the program headers, then inside the loaded segments.
  for (const std::size_t length : {0, 40, 100, 1'000, 5'000, 20'000, 1'000'000}) {
    std::ofstream(folder / ("Cut" + std::to_string(length) + ".kem"), std::ios::binary) << module.substr(0, length);
  }
  std::ofstream(folder / "Whole.kem", std::ios::binary) << module;
  std::ofstream(folder / "Notes.kem") << "A text file of notes, named as a module is.\n";
  // The names that come with the altered copies are the machine, class and order that the table
  // below refers to.
  for (const auto& [name, bytes] : ForOtherProcessors(module)) {
    std::ofstream(folder / (name + ".kem"), std::ios::binary) << bytes;
  }
  fs::create_directory(folder / "Folder.kem");
  // Gone.kem is never created, so this link leads nowhere.
  fs::create_symlink(folder / "Gone.kem", folder / "Dangling.kem");
  fs::create_symlink(folder / "Whole.kem", folder / "Link.kem");

  // An empty fault means that the file may go to the loader. A bare name is looked for in the
  // module folder and a path where it says, both in any letter case. Zero bytes cannot be
  // recognised as a module at all, whereas 40 bytes show the ELF mark but end inside the header,
  // so they count as cut short. The folder that was searched is part of the message, and a missing
  // folder is told apart from a missing file.
  const struct {
    fs::path file;
    std::string fault;
  } cases[] = {
      {"XEVXStyles.kem", ""},
      {"xevxstyles.KEM", ""},
      {folder / "whole.kem", ""},
      {folder / "Link.kem", ""},
      {folder / "Cut0.kem", "not a module"},
      {folder / "Cut40.kem", "cut short"},
      {folder / "Cut100.kem", "cut short"},
      {folder / "Cut1000.kem", "cut short"},
      {folder / "Cut5000.kem", "cut short"},
      {folder / "Cut20000.kem", "cut short"},
      {folder / "Cut1000000.kem", "cut short"},
      {folder / "Notes.kem", "not a module"},
      {folder / "machine.kem", "built for another processor"},
      {folder / "class.kem", "built for another processor"},
      {folder / "order.kem", "built for another processor"},
      {folder / "Folder.kem", "is a directory"},
      {folder / "Dangling.kem", "a link to nothing"},
      {"/dev/zero", "not a regular file"},
      {".", "is a directory"},
      {"Missing.kem", "no such module in " + stand_in::ModuleFolder().string()},
      {folder / "Missing.kem", "no such module in " + folder.string()},
      {folder / "nowhere/Missing.kem", "no such folder " + (folder / "nowhere").string()},
      {folder / "Notes.kem/Missing.kem", (folder / "Notes.kem").string() + " is not a folder"},
  };
  for (const auto& row : cases) EXPECT_EQ(stand_in::CheckModuleFile(row.file).fault, row.fault) << row.file;
}

// The loader maps each loaded segment up to its end in the file, and needs nothing past the last: a file that ends
// there is whole, and one byte less is not. The check gives the file that it found, in its own letter case.
TEST_F(Modules, AModuleFileIsWholeUpToTheEndOfItsLastLoadedSegment) {
  namespace fs = std::filesystem;
  std::ifstream whole(stand_in::ModuleFolder() / "TestNotes.kem", std::ios::binary);
  const std::string module{std::istreambuf_iterator<char>(whole), {}};
  ElfW(Ehdr) header{};
  std::memcpy(&header, module.data(), sizeof header);
  // The end is the largest p_offset + p_filesz, as the segments need not lie in the file in table
  // order. For example, 4,096 bytes at offset 8,192 end at 12,288. The size in memory is not used,
  // because what it has beyond the file size is filled with zeros and not read from the file.
  std::size_t end = 0;
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    ElfW(Phdr) segment{};
    // Copied out with memcpy because the bytes of a string are not ElfW(Phdr) objects and may not
    // be aligned for one.
    std::memcpy(&segment, module.data() + header.e_phoff + i * sizeof segment, sizeof segment);
    if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
  }
  // If nothing followed the segments, the "exact" copy would be the complete file and would prove
  // nothing about a missing tail.
  ASSERT_LT(end, module.size()) << "nothing follows the loaded segments";
  // Separate folders let both copies keep the name TestNotes.kem.
  for (const char* folder : {"exact", "short"}) fs::create_directory(Scratch() / folder);
  std::ofstream(Scratch() / "exact/TestNotes.kem", std::ios::binary) << module.substr(0, end);
  std::ofstream(Scratch() / "short/TestNotes.kem", std::ios::binary) << module.substr(0, end - 1);

  EXPECT_EQ(stand_in::CheckModuleFile(Scratch() / "short/TestNotes.kem").fault, "cut short");
  const stand_in::ModuleFile exact = stand_in::CheckModuleFile(Scratch() / "exact/testnotes.KEM");
  EXPECT_EQ(exact.fault, "");
  EXPECT_EQ(exact.path, Scratch() / "exact/TestNotes.kem");
  EXPECT_EQ(exact.soname, "TestNotes.kem");
  // Goes through the real loader, to show that it accepts what the check calls whole.
  LoadModule(ek_text::FromUtf8((Scratch() / "exact/testnotes.KEM").native()));
  EXPECT_NE(ek_class::Find(L"TestNote"), nullptr);
}

// The stand-in's own library stands in for a module here: it is in the process, loaded from the module folder.
TEST_F(Modules, AModuleInTheProcessFromAnotherFolderIsNamed) {
  const std::filesystem::path& folder = stand_in::ModuleFolder();
  // A library that is in the process from the expected folder raises no complaint, and neither
  // does one that is not loaded.
  EXPECT_EQ(stand_in::ModulesOnceFrom(folder, {"libTessary.so", "NotLoaded.kem"}), "");
  // Names are matched without regard to letter case, and the message repeats the name as it was
  // asked for.
  EXPECT_EQ(stand_in::ModulesOnceFrom(Scratch(), {"LIBTESSARY.SO"}),
            "LIBTESSARY.SO: loaded from " + folder.string() + ", not from " + Scratch().string());
}

TEST_F(Modules, ACommandLibraryCutShortIsNotLoaded) {
  std::ifstream whole(stand_in::ModuleFolder() / "ExampleCommands.so", std::ios::binary);
  const std::string library{std::istreambuf_iterator<char>(whole), {}};
  std::ofstream(Scratch() / "Cut.so", std::ios::binary) << library.substr(0, 20'000);

  EXPECT_EQ(LoadLibraryW(ek_text::FromUtf8((Scratch() / "Cut.so").native()).c_str()), nullptr);
  // The complete library loads and gives its function, so the refusal above comes from the missing
  // bytes and not from the kind of file.
  HMODULE loaded = LoadLibraryW(L"ExampleCommands.so");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(GetProcAddress(loaded, "CountEntities"), nullptr);
  EXPECT_TRUE(FreeLibrary(loaded));
}

TEST_F(Modules, EachLoadOfALibraryIsGivenBackByOneFree) {
  const std::filesystem::path file = stand_in::ModuleFolder() / "ExampleCommands.so";
  // Asks the system loader itself whether the library is mapped. The reference gained by asking is
  // dropped at once, or the question would keep the library in the process.
  const auto mapped = [&file] {
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  HMODULE first = LoadLibraryW(L"ExampleCommands.so");
  // Another spelling of the name must lead to the same handle and count as a second load, which is
  // why one free leaves the library mapped and two remove it.
  HMODULE second = LoadLibraryW(L"examplecommands.SO");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_TRUE(mapped()) << "a load is still outstanding";
  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_THAT(probes::TakeMisuse(), testing::IsEmpty());
  EXPECT_FALSE(mapped());

  // One free too many: the old handle must be refused and reported once, without passing for a
  // loaded library.
  EXPECT_FALSE(FreeLibrary(first));
  EXPECT_THAT(probes::TakeMisuse(), ElementsAre("FreeLibrary of a library that is not loaded"));
}

TEST_F(Modules, AnObjectSurvivesProcessesWithAndWithoutItsModule) {
  SaveNoteElsewhere(L"TestNotes.kem", 1);
  // The module was loaded in the child process alone, so here the note is a proxy. Loading the
  // module before this step would let the note be read as itself.
  ResaveWithProxy();
  LoadModule(L"TestNotes.kem");
  ExpectNote(1);
}

TEST_F(Modules, AnObjectOfANewerVersionSurvivesAnOlderModule) {
  SaveNoteElsewhere(L"TestNotesNewer.kem", 2);
  LoadModule(L"TestNotes.kem");
  // The class TestNote is registered this time, but at an older version than the stored data, so
  // the note must still be kept as a proxy.
  ResaveWithProxy();
  // Both modules bring a class named TestNote, so the older one leaves before the newer one is
  // loaded.
  gzrxDynamicLinker()->unloadModule(L"TestNotes.kem");
  LoadModule(L"TestNotesNewer.kem");
  ExpectNote(2);
}

}  // namespace
