#include "XEVTAppCore/XEVTMoQimExtFunction.h"

#include "Tessary/GzEdScript.h"

XEVTMoQimExtFunction::XEVTMoQimExtFunction(const XEVTString& libraryFile, const XEVTString& functionName,
                                           bool unloadAfterExecute)
    : entry_(libraryFile, functionName, unloadAfterExecute) {}

const XEVTString& XEVTMoQimExtFunction::FunctionName() const { return entry_.Name(); }

void XEVTMoQimExtFunction::Register() { gzedDefun(FunctionName(), static_cast<std::int16_t>(id_)); }

bool XEVTMoQimExtFunction::Execute(GzValueChain*) { return entry_.Run(); }
