#include "XEVTAppCore/XEVTMoQimModule.h"

#include "Tessary/GzEdScript.h"

bool XEVTMoQimModule::InitApplication(void* packet) {
  XEVTMoKemModule::InitApplication(packet);
  RegisterCommands(packet);
  RegisterMenu(packet);
  RegisterToolbar(packet);
  ShowSplashScreen();
  LoadDlls();
  RegisterValidators();
  RegisterExtendedTab();
  RegisterReactors(packet);
  return true;
}

void XEVTMoQimModule::UnloadApplication(void* packet) {
  UnRegisterReactors(packet);
  XEVTMoKemModule::UnloadApplication(packet);
  UnRegisterToolbar(packet);
  UnRegisterMenu(packet);
  UnRegisterCommands(packet);
}

GzRx::AppRetCode XEVTMoQimModule::ProcessAppMsg(GzRx::AppMsgCode message, void* packet) {
  switch (message) {
    case GzRx::kStartUp:
      return InitApplication(packet) ? GzRx::kSuccess : GzRx::kFailure;
    case GzRx::kUnload:
      UnloadApplication(packet);
      break;
    case GzRx::kLoadKpf:
      OnLoadKpf(packet);
      break;
    case GzRx::kUnloadKpf:
      OnUnloadKpf(packet);
      break;
    case GzRx::kInvokeSubr:
      OnInvokeSubr(packet);
      break;
    case GzRx::kCfg:
      OnCfg(packet);
      break;
    case GzRx::kEnd:
      OnEnd(packet);
      break;
    case GzRx::kQuit:
      OnQuit(packet);
      break;
    case GzRx::kSave:
      OnSave(packet);
      break;
    case GzRx::kDependency:
      OnDependency(packet);
      break;
    case GzRx::kNoDependency:
      OnNoDependency(packet);
      break;
    case GzRx::kPreQuit:
      OnPreQuit(packet);
      break;
    case GzRx::kInitDialog:
      OnInitDialog(packet);
      break;
    case GzRx::kEndDialog:
      OnEndDialog(packet);
      break;
    default:
      break;
  }
  return GzRx::kSuccess;
}

EkDbValidator* XEVTMoQimModule::CreateValidator(const wchar_t* name) {
  return m_ValidatorFactories.CreateValidator(name);
}

void XEVTMoQimModule::RegisterModule(void* packet) {
  if (GzRxDynamicLinker* linker = gzrxDynamicLinker()) linker->unlockApplication(packet);
  if (GzRxDynamicLinker* linker = gzrxDynamicLinker()) linker->registerMultiDrawingAware(packet);
}

bool XEVTMoQimModule::OnInvokeSubr(void*) {
  GzValueChain* arguments = gzedGetArgs();
  if (!arguments) return false;
  if (XEVTMoQimExtFunction* function = GetFunction(gzedGetFunCode())) function->Execute(arguments);
  return true;
}
