#include "XeVTCore/XevtDbScope.h"

#include <utility>

#include "EkCommon/Opened.h"

namespace {

const XevtDoubleDbScope* innermostCopy = nullptr;

}  // namespace

XevtDbScope::XevtDbScope(GzDbDatabase* database) : previous_(WorkingDatabase()) {
  gzdbHostApplicationServices()->setWorkingDatabase(database);
}

XevtDbScope::~XevtDbScope() { gzdbHostApplicationServices()->setWorkingDatabase(previous_); }

XevtDoubleDbScope::XevtDoubleDbScope(GzDbDatabase* source, GzDbDatabase* destination)
    : source_(source), destination_(destination), outer_(std::exchange(innermostCopy, this)) {}

XevtDoubleDbScope::~XevtDoubleDbScope() { innermostCopy = outer_; }

void XevtDoubleDbScope::getStat(GzDbDatabase*& source, GzDbDatabase*& destination) {
  source = innermostCopy ? innermostCopy->source_ : WorkingDatabase();
  destination = innermostCopy ? innermostCopy->destination_ : WorkingDatabase();
}
