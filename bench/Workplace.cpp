/*
 * Sets up a host in which the reinforcement editors work and fills its drawing with numbered zones
 * to measure on. The constructor prepares the working drawing, the editing module and the factory,
 * in that order, and AddZones then makes each zone through an editor of that factory.
 */
#include "bench/Workplace.h"

#include <memory>
#include <stdexcept>

#include "Tessary/GzRxDynamicLinker.h"
#include "XEVRReinf/XevrClasses.h"
#include "XeVTCore/XEVTObjectMaps.h"

namespace {

constexpr int kPoints = 4;
constexpr std::int32_t kValues = 8;
constexpr std::int32_t kFirstInteger = 2000;

void Fill(XevrReinforcement& zone, std::int32_t number) {
  XevrObject* boundary = XevrObject::cast(zone.GetBoundaryLink().GetAccessor()->Open(GzDb::kForWrite));
  EkIAttribute* outline = boundary->GetAttribute(xevr::kAttrOutline, kNoIndex);
  for (int i = 0; i < kPoints; ++i) outline->SetValue(xevr::kItemPoint, GzGePoint3d(number, i, 0), i);

  EkIAttribute* parameters = zone.GetAttribute(xevr::kAttrParameters, kNoIndex);
  for (std::int32_t i = 0; i < kValues; ++i) {
    // The cast stores a real; the loop below passes the plain number and stores integers.
    parameters->SetValue(Workplace::kFirstReal + i, static_cast<double>(number), kNoIndex);
  }
  for (std::int32_t i = 0; i < kValues; ++i) parameters->SetValue(kFirstInteger + i, number, kNoIndex);
}

}  // namespace

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(what);
}

Workplace::Workplace() {
  // Hands out the address of a member, so the Workplace has to stay in place while the host uses
  // it.
  gzdbHostApplicationServices()->setWorkingDatabase(&drawing_);
  Require(gzrxDynamicLinker()->loadModule(L"XEVRKemDbEdit.kem"), "the editing module does not load");
  // The map is keyed by type number, which is looked up by class name; the temporary zone only
  // supplies that name.
  const std::int32_t type = GetObjectMaps(kContextReinforcement)->Obj2Num(XevrReDVarLineZone().GetName());
  // The map keeps ownership. A type without a factory makes at() throw.
  zones_ = EkEdFactoryMapSingleton::Instance().at(type).get();
}

std::vector<GzDbObjectId> Workplace::AddZones(std::int64_t count) const {
  std::vector<GzDbObjectId> entities;
  entities.reserve(count);
  // Each call numbers from 0 again, so a second call repeats the numbers of the first.
  for (std::int32_t number = 0; number < count; ++number) {
    const std::unique_ptr<EkIDataEditor> editor(zones_->CreateEditor(0, 0));
    editor->InitNew();
    Fill(*XevrReinforcement::cast(editor->GetObjectW()), number);
    Require(!entities.emplace_back(editor->AppendToDatabase()).isNull(), "a zone was not written");
  }
  return entities;
}
