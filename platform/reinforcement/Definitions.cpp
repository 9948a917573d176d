#include "platform/reinforcement/Definitions.h"

void stand_in::DeleteTraced(void* memory, std::string_view className) {
  probes::Trace("delete", className);
  GzHeapOperators::operator delete(memory);
}
