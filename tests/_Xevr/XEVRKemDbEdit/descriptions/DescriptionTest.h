/*
 * Shared base of the description tests: it reaches the description and tablets behind an editor or
 * a stored entity, and makes sets of many tablets.
 */
#pragma once

#include "XEVRKemDbEdit/descriptions/EkTDescEditor.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

class DescriptionTest : public EditingTest {
 protected:
  // Needs a pending or an open set; otherwise there is no object to refer to.
  static XevrReCompoundTablet& DescriptionOf(const EditorPtr& editor) {
    return *XevrReCompoundTablet::cast(editor->GetObjectW());
  }

  // Of a pending or an open set.
  static XevrReBarTablet& TabletOf(const EditorPtr& editor, std::int16_t place = 0) {
    return *XevrReBarTablet::cast(DescriptionOf(editor)[place].GetAccessor()->Open(GzDb::kForRead));
  }

  static Ids TabletIds(GzDbObjectId entity) {
    return Opened<XevrReCompoundTablet>(LinkOf(entity), GzDb::kForRead)->GetIdVector();
  }

  GzDbObjectId CreateMany(std::int32_t count) const {
    return Begin(type_, kModeManyTablets, count)->AppendToDatabase();
  }

  const std::int32_t type_ = TypeNumberOf<XevrReBarDDesc>();
};
