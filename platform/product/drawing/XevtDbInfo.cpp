#include "XevtDrawingObj/XevtDbInfo.h"

#include "EkCommon/Opened.h"
#include "platform/host/Host.h"

namespace {

constexpr std::wstring_view kFormworkStamp = L"XEVX_STAMP";
constexpr std::wstring_view kMillimetresPerUnit = L"XEVT_MM_PER_MODEL_UNIT";

bool orbit = false;
const stand_in::Component kOrbitMode(nullptr, [] { orbit = false; });

double Variable(const GzDbDatabase* database, std::wstring_view name, double fallback) {
  if (!database) database = WorkingDatabase();
  return database ? database->variable(name, fallback) : fallback;
}

}  // namespace

bool XevtDbInfo::IsXevxStamp(const GzDbDatabase* database) { return Variable(database, kFormworkStamp, 0) != 0; }

void XevtDbInfo::SetXevxStamp(GzDbDatabase& database, bool stamped) { database.setVariable(kFormworkStamp, stamped); }

double XEVTUtil::GetMMPerModelUnit(const GzDbDatabase* database) { return Variable(database, kMillimetresPerUnit, 1); }

void XEVTUtil::SetMMPerModelUnit(GzDbDatabase& database, double millimetres) {
  database.setVariable(kMillimetresPerUnit, millimetres);
}

bool XEVTIsOrbit() { return orbit; }

void XEVTSetOrbit(bool orbiting) { orbit = orbiting; }
