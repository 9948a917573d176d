#include "System/ExtensionLibrary.h"
#include "Tessary/GzRxDynamicLinker.h"

namespace {

const ExtensionLibrary kAttachment("XEVTOpt");

}  // namespace

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
