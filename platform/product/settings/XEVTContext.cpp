#include "XEVTAppSet/XEVTContext.h"

#include <utility>

namespace {

XEVTCONTEXT_TYPE current = kContextCommon;

}  // namespace

XEVTContext::XEVTContext(XEVTCONTEXT_TYPE context, GzDbDatabase* /*database*/)
    : previous_(std::exchange(current, context)) {}

XEVTContext::~XEVTContext() { current = previous_; }

XEVTCONTEXT_TYPE XEVTContext::GetContext() { return current; }
