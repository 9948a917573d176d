#include "System/ExtensionLibrary.h"
#include "Tessary/GzRxDynamicLinker.h"

namespace {

const ExtensionLibrary kAttachment("XEVTAppCore");

}  // namespace

std::int32_t gzrxGetApiVersion() { return GzRx::kApiVersion; }
