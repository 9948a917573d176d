/*
 * Checks how a command module turns the messages of the host into calls of its hooks, and how its
 * commands, script functions and validators reach code in a separate library. RecordingModule
 * notes the hooks in the order in which they are called, so a message can be compared with a line
 * of names. Other tests load a real module through the host, run it by name and read what the
 * library printed. The modules share the lists of the command manager, so the end of one manager
 * affects the functions of another.
 */
#include <string>
#include <utility>

#include "System/ExtensionLibrary.h"
#include "Tessary/GzEdCommandStack.h"
#include "Tessary/GzEdScript.h"
#include "Tessary/GzRxDictionary.h"
#include "XEVTAppCore/XEVTMoQimModule.h"
#include "XEVTAppSet/XEVTLibrary.h"
#include "tests/_Xevt/XEVTAppCore/AppCoreTest.h"

namespace {

constexpr std::wstring_view kModule = L"TestCommandModule.kem";

// The three macros differ in the signature of the hook. A hook without a packet passes this, so
// that the check in Note holds for it too. With override, a hook that changes in the base class
// stops the build instead of going unnoticed.
#define NOTE_PLAIN(Hook) \
  void Hook() override { Note(#Hook, this); }
#define NOTE_STEP(Hook) \
  void Hook(void* packet) override { Note(#Hook, packet); }
#define NOTE_EVENT(Hook) \
  bool Hook(void* packet) override { return Note(#Hook, packet); }

// Notes the hooks that a message reaches. It is its own packet, and every hook that can answers false.
class RecordingModule : public XEVTMoQimModule {
 public:
  std::string HooksOf(std::int32_t message) {
    // Several hooks answer false, and the result must be 0 all the same: their answer does not
    // become an error of the message.
    EXPECT_EQ(ProcessAppMsg(static_cast<GzRx::AppMsgCode>(message), this), 0);
    // Hands out the names and clears them, so that the next message starts with an empty record.
    return std::exchange(hooks_, {});
  }

 private:
  bool Note(const char* hook, const void* packet) {
    EXPECT_EQ(packet, this) << hook;
    hooks_.append(hooks_.empty() ? "" : " ").append(hook);
    return false;
  }

  NOTE_PLAIN(ShowSplashScreen)
  NOTE_PLAIN(LoadDlls)
  NOTE_PLAIN(RegisterValidators)
  NOTE_PLAIN(RegisterExtendedTab)
  NOTE_STEP(RegisterServices)
  NOTE_STEP(UnRegisterServices)
  NOTE_STEP(RegisterCommands)
  NOTE_STEP(UnRegisterCommands)
  NOTE_STEP(InitMenu)
  NOTE_STEP(UnRegisterMenu)
  NOTE_STEP(RegisterToolbar)
  NOTE_STEP(UnRegisterToolbar)
  NOTE_STEP(RegisterReactors)
  NOTE_STEP(UnRegisterReactors)
  NOTE_STEP(OnInitDialog)
  NOTE_EVENT(OnCfg)
  NOTE_EVENT(OnEnd)
  NOTE_EVENT(OnLoadKpf)
  NOTE_EVENT(OnUnloadKpf)
  NOTE_EVENT(OnInvokeSubr)
  NOTE_EVENT(OnPreQuit)
  NOTE_EVENT(OnQuit)
  NOTE_EVENT(OnSave)
  NOTE_EVENT(OnDependency)
  NOTE_EVENT(OnNoDependency)
  NOTE_EVENT(OnEndDialog)

  std::string hooks_;
};

using CommandModule = AppCoreTest;

// Unloading is not the exact reverse of starting: the reactors go first and the commands last, but
// the services go second. Messages 0, 12 and 16 reach no hook.
TEST_F(CommandModule, EachMessageReachesItsHooksInOrder) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, ""},
      {1,
       "RegisterServices RegisterCommands InitMenu RegisterToolbar ShowSplashScreen LoadDlls RegisterValidators "
       "RegisterExtendedTab RegisterReactors"},
      {2, "UnRegisterReactors UnRegisterServices UnRegisterToolbar UnRegisterMenu UnRegisterCommands"},
      {3, "OnLoadKpf"},
      {4, "OnUnloadKpf"},
      {5, "OnInvokeSubr"},
      {6, "OnCfg"},
      {7, "OnEnd"},
      {8, "OnQuit"},
      {9, "OnSave"},
      {10, "OnDependency"},
      {11, "OnNoDependency"},
      {12, ""},
      {13, "OnPreQuit"},
      {14, "OnInitDialog"},
      {15, "OnEndDialog"},
      {16, ""},
  };
  RecordingModule module;
  for (const auto& [message, hooks] : cases) EXPECT_EQ(module.HooksOf(message), hooks) << "message " << message;
}

TEST_F(CommandModule, StartUpFailsOnlyWhenTheModuleSaysSo) {
  struct : XEVTMoQimModule {
    bool InitApplication(void*) override { return false; }
  } refusing;
  // A refusal by InitApplication is the case that gives 3.
  EXPECT_EQ(refusing.ProcessAppMsg(GzRx::kStartUp, nullptr), 3);

  // A missing linker must not make start-up fail. It is kept and put back below, because the host
  // goes on using it after this test.
  GzRxObject* linker = gzrxSysRegistry()->remove(L"DynamicLinker");
  EXPECT_EQ(XEVTMoQimModule().ProcessAppMsg(GzRx::kStartUp, nullptr), 0);
  gzrxSysRegistry()->put(L"DynamicLinker", linker);
}

TEST_F(CommandModule, ItsCommandRunsThroughTheHostUntilItIsUnloaded) {
  LoadModule(kModule);
  // The module has to be unlocked, or the host could not unload it further down.
  EXPECT_TRUE(gzrxDynamicLinker()->isUnlocked(kModule));
  EXPECT_TRUE(gzrxDynamicLinker()->isMultiDrawingAware(kModule));
  EXPECT_EQ(gzedCommandStack()->run(L"BONJOUR"), Gzad::eOk);
  EXPECT_EQ(Printed(), "loaded hello unloaded ");

  EXPECT_TRUE(gzrxDynamicLinker()->unloadModule(kModule));
  // Unloading withdraws both the command and the script function of that name.
  EXPECT_EQ(gzedCommandStack()->run(L"Hello"), Gzad::eKeyNotFound);
  EXPECT_EQ(gzedInvoke(L"Hello", nullptr), Gzad::eKeyNotFound);
}

TEST_F(CommandModule, ScriptFunctionsRunByTheirIdsWhenTheyHaveArguments) {
  LoadModule(kModule);
  GzValueChain argument{42};
  // Without arguments the call succeeds, but the function is not run and its library is not even
  // loaded.
  EXPECT_EQ(gzedInvoke(L"Script", nullptr), Gzad::eOk);
  EXPECT_EQ(Printed(), "");
  // The host finds the function in another spelling. The 0 in the output is the id that the
  // function was called with, and 42 is the argument.
  EXPECT_EQ(gzedInvoke(L"script", &argument), Gzad::eOk);
  EXPECT_EQ(Printed(), "loaded script0(42) unloaded ");
  EXPECT_EQ(gzedInvoke(L"Hello", &argument), Gzad::eOk);
  EXPECT_EQ(Printed(), "loaded hello ");
  // The arguments are there only during the call.
  EXPECT_EQ(gzedGetArgs(), nullptr);

  // Another module's end deletes the functions, though the host still knows them.
  { const XEVTMoCommandMngr other; }
  // The host still accepts the name, but the manager no longer has a function for it, so nothing
  // runs and no error is given.
  EXPECT_EQ(gzedInvoke(L"Hello", &argument), Gzad::eOk);
  EXPECT_EQ(Printed(), "");
}

// "Outer" runs the host command "Inner", which here tries to unload the module while its script
// function is still on the call stack. The attempt is refused, the function finishes, and the same
// request succeeds afterwards.
TEST_F(CommandModule, IsNotUnloadedFromUnderItsOwnScriptFunction) {
  LoadModule(kModule);
  const auto unload = [] { EXPECT_FALSE(gzrxDynamicLinker()->unloadModule(kModule)); };
  gzedCommandStack()->addCommand(L"Inner", L"INNER", L"", 0, unload, nullptr);
  GzValueChain argument{42};
  EXPECT_EQ(gzedInvoke(L"Outer", &argument), Gzad::eOk);
  EXPECT_EQ(Printed(), "loaded ( ) unloaded ");
  EXPECT_TRUE(gzrxDynamicLinker()->unloadModule(kModule));
}

TEST_F(CommandModule, LeavesOutTheStepsOfTheBaseForMapsAndClasses) {
  XEVTMoQimModule module;
  const auto live = [&] {
    for (const auto message : {GzRx::kStartUp, GzRx::kUnload}) module.ProcessAppMsg(message, nullptr);
  };
  // The three steps for maps and classes are watched for as well, so their absence from the result
  // is part of the check.
  EXPECT_THAT(TraceOf(live, {"InitializeMaps", "LoadModules", "RegisterClasses", "UnRegisterClasses"}),
              testing::ElementsAre("LoadModules"));
}

TEST_F(CommandModule, TheCoreIsAnExtensionLibraryWithoutAnEntryPoint) {
  EXPECT_TRUE(ExtensionLibrary::IsAttached("XEVTAppCore"));
  HMODULE core = XEVTLoadLibrary(L"libXEVTAppCore.so", XEVT::kPlainLibrary);
  // The library answers the question about its version but offers no entry point.
  EXPECT_TRUE(GetProcAddress(core, "gzrxGetApiVersion"));
  EXPECT_FALSE(GetProcAddress(core, "gzrxEntryPoint"));
}

struct ValidatingModule : XEVTMoQimModule {
  using XEVTMoQimModule::m_ValidatorFactories;
};

TEST_F(CommandModule, ValidatorsComeByNameFromTheirLibrary) {
  ValidatingModule module;
  EkDbValidatorFactoryManager& factories = module.m_ValidatorFactories;
  // Two factories share the name "Bars". The first cannot load its library, so the second has to
  // be tried.
  factories.AddFactory(L"Bars", {L"Missing.so", L"MakeValidator"});
  factories.AddFactory(L"Bars", {kLibrary, L"MakeValidator"});
  factories.AddFactory(L"BARS", {kLibrary, L"Missing"});
  // The process itself has a function called abort, which must not be taken for the one in the
  // missing library.
  factories.AddFactory(L"Nets", {L"Missing.so", L"abort"});
  {
    // Both validators are destroyed at the end of this block, while the library that holds their
    // code is still mapped. It is loaded once for the two.
    const std::unique_ptr<EkDbValidator> first(module.CreateValidator(L"Bars"));
    const std::unique_ptr<EkDbValidator> second(module.CreateValidator(L"Bars"));
  }
  EXPECT_EQ(Printed(), "loaded ~validator ~validator ");

  // Takes away both factories of this name but not "BARS", as the spelling counts. Removing an
  // unknown name does nothing.
  factories.RemoveFactory(L"Bars");
  factories.RemoveFactory(L"Unknown");
  // "BARS" fails for another reason than the rest: its library loads, but the function is not in
  // it.
  for (const wchar_t* name : {L"Bars", L"BARS", L"Nets", L"Unknown", static_cast<const wchar_t*>(nullptr)}) {
    EXPECT_EQ(module.CreateValidator(name), nullptr);
  }
  EXPECT_TRUE(IsMapped());
}

// Needs no fixture, because the plain factory makes its validator without loading a library.
TEST(ValidatorFactory, MakesAPlainValidator) {
  EkDbValidatorFactory factory;
  EXPECT_EQ(factory.GetName(), L"EkDbValidator");
  EXPECT_TRUE(std::unique_ptr<EkDbValidator>(factory.CreateValidator()));
}

}  // namespace
