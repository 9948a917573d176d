/*
 * Checks how commands that live in separate libraries are registered, loaded, run and released.
 * Add enters a command in lists that all managers share and in the host's command stack;
 * RunCommand finds it by name, loads its library, makes its context and calls the entry. The test
 * library prints its steps, so the text from Printed gives their exact order, with a bracket pair
 * around the body of the entry "Outer". Meanwhile places an action between those brackets, which
 * is how nested runs, exceptions and deletion during a run are brought about.
 */
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzRxDictionary.h"
#include "XEVTAppCore/XEVTMoCommandMngr.h"
#include "XEVTAppCore/XEVTMoProxyCommandContext.h"
#include "tests/_Xevt/XEVTAppCore/AppCoreTest.h"

namespace {

using testing::ElementsAre;

constexpr bool kUnloads = true;
constexpr bool kStays = false;

// Makes members of the base reachable for the tests without adding any state.
struct Manager : XEVTMoCommandMngr {
  using XEVTMoCommandMngr::AddCommand, XEVTMoCommandMngr::AddFunction, XEVTMoCommandMngr::GetCommand,
      XEVTMoCommandMngr::GetFunction, XEVTMoCommandMngr::IsRegisteredCommandGroup, XEVTMoCommandMngr::m_Counter,
      XEVTMoCommandMngr::RunCommand;
};

// The function handed to the host. RunCommand does not go through it, so it can be empty; one test
// checks that its address arrives.
void Nothing() {}

class CommandManager : public AppCoreTest {
 protected:
  static void Add(const wchar_t* name, bool unload, const wchar_t* context = L"", const wchar_t* library = kLibrary,
                  const wchar_t* group = L"Group") {
    Manager::AddCommand(library, group, name, L"", 0, context, unload, Nothing);
  }

  // Happens once, in the middle of the next run of the entry "Outer".
  static void Meanwhile(std::function<void()> action) {
    // Static because the command takes a plain function: a lambda that captured the action could
    // not be converted to one.
    static std::function<void()> pending;
    pending = std::move(action);
    const auto run = [] {
      // Empties the action before calling it. A nested run of "Outer" comes through here again and
      // must not repeat it, and an action that throws is used up too.
      if (pending) std::exchange(pending, {})();
    };
    gzedCommandStack()->addCommand(L"Inner", L"INNER", L"", 0, run, nullptr);
  }

  static GzEdUIContext& ContextOf(const wchar_t* command) { return *gzedCommandStack()->lookup(command)->uiContext; }

  Manager manager_;
};

TEST_F(CommandManager, RegistersAtOnceAndLoadsAtTheFirstRun) {
  // The file name is spelt in another case than that of the library, which must still be found.
  Manager::AddCommand(L"testcommands.SO", L"Group", L"Hello", L"Bonjour", 65, L"", kStays, Nothing);
  const GzEdCommand* known = gzedCommandStack()->lookup(L"Hello");
  ASSERT_TRUE(known);
  EXPECT_THAT(*known, testing::FieldsAre(L"Group", L"Hello", L"Bonjour", 65, &Nothing, nullptr));
  EXPECT_FALSE(IsMapped());

  const auto runTwice = [] { EXPECT_TRUE(Manager::RunCommand(L"Hello") && Manager::RunCommand(L"Hello")); };
  // Two runs give one load and no release, since the command is to stay loaded.
  EXPECT_THAT(TraceOf(runTwice, {"LoadLibrary", "FreeLibrary"}), ElementsAre("LoadLibrary testcommands.SO"));
  EXPECT_EQ(Printed(), "loaded hello hello ");
}

// The code of the context lies in the library, so the context has to go before the library is
// unmapped. The second round shows that both are made anew.
TEST_F(CommandManager, UnloadsAfterEachRunAndDeletesTheContextFirst) {
  Add(L"Hello", kUnloads, L"MakeContext");
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(Manager::RunCommand(L"Hello"));
    EXPECT_FALSE(IsMapped());
    // The proxy outlives the real context and must do nothing now; a call passed on would add to
    // the printed text.
    ContextOf(L"Hello").OnUpdateMenu();
    EXPECT_EQ(Printed(), "loaded context hello ~context unloaded ");
  }
}

TEST_F(CommandManager, TheProxyPassesCallsOnOnlyWhileThereIsARealContext) {
  const auto useMenu = [](const wchar_t* command) {
    ContextOf(command).OnUpdateMenu();
    ContextOf(command).onCommand(7);
    return ContextOf(command).getMenuContext(GzDbEntity::desc(), {GzDbObjectId(), GzDbObjectId()});
  };
  Add(L"Outer", kStays, L"MakeContext");
  // A context that cannot be made does not stop the command from running; the proxy just has
  // nothing to pass calls to.
  Add(L"Hello", kStays, L"NoSuchContext");
  EXPECT_EQ(useMenu(L"Outer"), nullptr);

  EXPECT_TRUE(Manager::RunCommand(L"Hello"));
  EXPECT_EQ(useMenu(L"Hello"), nullptr);
  EXPECT_EQ(Printed(), "loaded hello ");

  // "Hello" has already loaded the shared library, so no further "loaded" is printed, and the
  // context is made once for both runs.
  EXPECT_TRUE(Manager::RunCommand(L"Outer") && Manager::RunCommand(L"Outer"));
  EXPECT_EQ(useMenu(L"Outer"), dynamic_cast<XEVTMoProxyCommandContext&>(ContextOf(L"Outer")).GetUIContext());
  EXPECT_EQ(Printed(), "context ( ) ( ) update item(7) menu(GzDbEntity,2) ");
}

// The rows that load the test library stand last, because it stays mapped when the entry is not
// found, even with unloading asked for. Placed earlier, they would spoil the check of the rows
// that expect it to be absent.
TEST_F(CommandManager, WhatIsMissingGivesFalse) {
  const struct {
    const wchar_t* library;
    const wchar_t* entry;
    bool staysLoaded;
  } cases[] = {
      {L"Missing.so", L"abort", false},  // The process has a function of this name.
      {L"", L"exit", false},
      {kLibrary, L"Missing", true},
      {kLibrary, L"quick_exit", true},  // A dependency of the library has this one.
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.entry));
    Add(row.entry, kUnloads, L"MakeContext", row.library);
    EXPECT_FALSE(Manager::RunCommand(row.entry));
    EXPECT_FALSE(XEVTMoQimExtFunction(row.library, row.entry, kUnloads).Execute(nullptr));
    EXPECT_EQ(IsMapped(), row.staysLoaded);
  }
  EXPECT_FALSE(Manager::RunCommand(L"NeverAdded"));
  // One load in all: the last row finds the library still mapped from the row before.
  EXPECT_EQ(Printed(), "loaded ");
}

TEST_F(CommandManager, OnlyTheOutermostRunUnloads) {
  Add(L"Outer", kUnloads, L"MakeContext");
  // The inner run ends while the outer one is still inside the library, so releasing it there
  // would unmap code that is about to be returned to.
  Meanwhile([] { EXPECT_TRUE(Manager::RunCommand(L"Outer")); });
  EXPECT_TRUE(Manager::RunCommand(L"Outer"));
  EXPECT_EQ(Printed(), "loaded context ( ( ) ) ~context unloaded ");

  XEVTMoQimExtFunction function(kLibrary, L"Outer", kUnloads);
  // The nested run goes through a copy of the function object, which must count as the same use of
  // the library.
  Meanwhile([&] { EXPECT_TRUE(XEVTMoQimExtFunction(function).Execute(nullptr)); });
  EXPECT_TRUE(function.Execute(nullptr));
  EXPECT_EQ(Printed(), "loaded ( ( ) ) unloaded ");
}

TEST_F(CommandManager, TheRunAfterAnExceptionReleasesTheLibraryOnce) {
  Add(L"Outer", kUnloads, L"MakeContext");
  Meanwhile([] { throw std::runtime_error("failed"); });
  EXPECT_THROW(Manager::RunCommand(L"Outer"), std::runtime_error);
  // The exception skips the release, so context and library stay. The next run uses them, as no
  // second "loaded context" is printed, and releases them when it ends.
  EXPECT_EQ(Printed(), "loaded context ( ");
  EXPECT_TRUE(Manager::RunCommand(L"Outer"));
  EXPECT_EQ(Printed(), "( ) ~context unloaded ");
}

TEST_F(CommandManager, ACommandThatIsDeletedWhileItRunsStillFinishes) {
  Add(L"Outer", kUnloads, L"MakeContext");
  // Creating and destroying another manager empties the shared lists in the middle of the run. The
  // running command must last until it has released its context and library.
  Meanwhile([] { const Manager ofAnotherModule; });
  EXPECT_TRUE(Manager::RunCommand(L"Outer"));
  EXPECT_EQ(Printed(), "loaded context ( ) ~context unloaded ");
  EXPECT_EQ(Manager::GetCommand(L"Outer"), nullptr);
}

TEST_F(CommandManager, FindsTheFirstOfANameInItsExactSpelling) {
  Add(L"Hello", kStays);
  // The second entry names a library that does not exist, so the run below succeeds only if the
  // first entry is chosen.
  Add(L"Hello", kStays, L"", L"Missing.so");
  EXPECT_TRUE(Manager::RunCommand(L"Hello"));
  EXPECT_FALSE(Manager::RunCommand(L"HELLO"));

  for (const wchar_t* name : {L"First", L"Second", L"Second"}) Manager::AddFunction(kLibrary, name, L"", kStays);
  EXPECT_EQ(Manager::GetFunction(0)->FunctionName(), L"First");
  // Ids count from 0 in the order of adding. Of the two functions called "Second" the first is
  // found, which has id 1.
  EXPECT_EQ(Manager::GetFunction(L"Second")->FunctionId(), 1);
  EXPECT_EQ(Manager::GetFunction(L"second"), nullptr);
  EXPECT_EQ(Manager::GetFunction(3), nullptr);
}

// Group names are compared without regard to case, so "Bars" and "BARS" are one group and the host
// is asked to remove two groups, not three.
TEST_F(CommandManager, AllManagersShareTheListsAndAnyDestructorEmptiesThem) {
  Add(L"Hello", kStays, L"", kLibrary, L"Bars");
  Add(L"Outer", kStays, L"", kLibrary, L"BARS");
  Add(L"Script", kStays, L"", kLibrary, L"Nets");
  Manager::AddFunction(kLibrary, L"Script", L"", kStays);
  const int counted = Manager::m_Counter;

  std::optional<Manager> other(std::in_place);
  EXPECT_THAT(TraceOf([&] { other->UnRegisterCommands(nullptr); }),
              ElementsAre("removeGroup Bars", "removeGroup Nets"));
  EXPECT_EQ(gzedCommandStack()->lookup(L"Outer"), nullptr);
  EXPECT_TRUE(Manager::IsRegisteredCommandGroup(L"nets"));
  // UnRegisterCommands takes the commands from the host but leaves the manager's own lists as they
  // were, so the command can still be run from there.
  EXPECT_TRUE(Manager::RunCommand(L"Hello"));

  // Destroys the old manager first, which empties the lists, and then copies manager_. The counter
  // goes up by 1, down by 1 and up by 1 again, which leaves it at counted + 1.
  other.emplace(manager_);
  EXPECT_EQ(Manager::GetCommand(L"Hello"), nullptr);
  EXPECT_EQ(Manager::GetFunction(0), nullptr);
  EXPECT_FALSE(Manager::IsRegisteredCommandGroup(L"Nets"));
  EXPECT_EQ(Manager::m_Counter, counted + 1);
}

TEST_F(CommandManager, KeepsItsListsWithoutACommandStack) {
  // Takes the command stack away from the host. Adding, unregistering and running must then get by
  // with the manager's own lists.
  gzrxSysRegistry()->remove(L"GZAD_REGISTERED_COMMANDS");
  Add(L"Hello", kStays, L"MakeContext");
  manager_.UnRegisterCommands(nullptr);
  EXPECT_TRUE(Manager::IsRegisteredCommandGroup(L"Group"));
  EXPECT_TRUE(Manager::RunCommand(L"Hello"));
}

}  // namespace
