/*
 * Gives each tablet its number by looking for a tablet that already labels the same shape segment,
 * borrowing that number and running the associations while it is in place. The identities are read
 * through the editor first, and the editor is closed again before the tablets are opened one by
 * one. It is opened once more for a tablet whose own number has to be put back.
 */
#include "XEVRKemDbEdit/descriptions/EkTabletNumberer.h"

#include "XEVRKemDbEdit/associations/XevrIAsCtrl.h"
#include "XEVRKemDbEdit/descriptions/ShapeTablets.h"

namespace {

constexpr std::int32_t kTypeNetDescription = 605;

// On unless the tablet says otherwise.
bool IsOn(XevrReBarTablet& tablet, std::int32_t item) {
  std::int32_t flag = 1;
  tablet.GetValue(xevr::kAttrTablet, item, flag);
  return flag != 0;
}

// A tablet without a number gets the first free one of the type that it joins first.
template <class Table, class Number>
void Associate(XevrReBarTablet& tablet) {
  if (IsOn(tablet, xevr::kItemWithTable)) XevrTTabAssCtrl<Table>().Associate(&tablet);
  XevrTTabAssCtrl<Number>().Associate(&tablet);
}

}  // namespace

void EkTabletNumberer::NumberFirst() {
  const std::vector<GzDbObjectId> ids = ReadTabletIds();
  if (!ids.empty()) Number(ids.front(), 0, Part::kAsItIs);
}

void EkTabletNumberer::NumberAll() {
  std::int32_t place = 0;
  // The place advances even when a tablet does not open: with three identities and the second
  // failing, the third still gets index 2.
  for (const GzDbObjectId id : ReadTabletIds()) Number(id, place++, Part::kByPlace);
}

std::vector<GzDbObjectId> EkTabletNumberer::ReadTabletIds() {
  editor_.Open(GzDb::kForWrite);
  std::vector<GzDbObjectId> ids = set_.GetTabletIds();
  editor_.Close(true);
  return ids;
}

void EkTabletNumberer::Number(GzDbObjectId id, std::int32_t place, Part part) {
  EkTElementItemManipulator<XevrReBarTablet> holder;
  holder.SetObjectId(id);
  XevrReBarTablet* tablet = holder.OpenItem(GzDb::kForWrite);
  if (!tablet) return;
  // Set before the search below, which finds the shape and segment by this index.
  if (part == Part::kByPlace) tablet->m_nTabletIdx = place;

  const std::int32_t own = tablet->m_nPosition;
  const std::int32_t ofShape = FindShapeTabletPosition(*tablet);
  // Neither -1 nor 0 can be borrowed. With own 7 and 3 on the shape, the tablet is associated as 3
  // and then gets 7 back; with 3 on both, nothing changes.
  const bool borrows = ofShape > 0 && ofShape != own;
  if (borrows) tablet->m_nPosition = ofShape;
  if (!IsOn(*tablet, xevr::kItemAssociate)) return;

  if (type_ == kTypeNetDescription) {
    Associate<XevrAsNetTable, XevrAsNetNumber>(*tablet);
  } else {
    Associate<XevrAsTabletTable, XevrAsTabletNumber>(*tablet);
  }
  // The tablet must be closed here, because RestorePosition opens it for writing again through the
  // editor.
  holder.CloseObjects();
  if (borrows) RestorePosition(place, own);
}

void EkTabletNumberer::RestorePosition(std::int32_t place, std::int32_t position) {
  editor_.Open(GzDb::kForWrite);
  if (XevrReBarTablet* tablet = set_.GetTablet(place)) {
    tablet->assertWriteEnabled(true, true);
    tablet->m_nPosition = position;
  }
  editor_.Close(true);
}
