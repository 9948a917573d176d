#pragma once

#include <cstdint>
#include <initializer_list>

#include "tests/_Xevr/XEVRKemDbEdit/sweeps/RegistryTest.h"

// For tests that hold a family's factories against a table written by hand.
class ElementKindsTest : public RegistryTest {
 protected:
  struct Row {
    std::int32_t type;
    // The Outline of what modes 0, 1 and 2 write; null where there is no editor. Modes -1 and 3 are served only when
    // all these are, and write what mode 0 does.
    const char* outlines[3];
    const wchar_t* layer = L"";
  };

  // Each kind is written in every mode, reopened, and found by both iterators.
  static void ExpectKinds(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      const char* otherModes = row.outlines[1] && row.outlines[2] ? row.outlines[0] : nullptr;
      Ids objects;
      Numbers marks;
      for (std::int32_t mode = -1; mode <= 3; ++mode) {
        SCOPED_TRACE((Kind{row.type, mode}));
        const char* outline = mode >= 0 && mode <= 2 ? row.outlines[mode] : otherModes;
        ASSERT_EQ(NewEditor(row.type, mode, 5) != nullptr, outline != nullptr);
        if (!outline) continue;

        const GzDbObjectId id = Create(row.type, mode, marks.emplace_back(10 + mode));
        EXPECT_EQ(Outline(id), outline);
        if (mode == kModeWithEntity) {
          EXPECT_EQ(LayerOf(id), row.layer);
        }
        const EditorPtr editor = Edit(row.type, id, GzDb::kForRead, mode);
        ASSERT_EQ(Mark(editor->GetData()), marks.back());
        objects.push_back(editor->GetObjectW()->objectId());
      }
      EXPECT_THAT(IdsOf(row.type), testing::UnorderedElementsAreArray(objects));
      EXPECT_THAT(MarksOf(row.type), testing::UnorderedElementsAreArray(marks));
      EXPECT_EQ(Factory(row.type).CreateAssociationCtrl(), nullptr);
    }
  }

  // The class gets another type number; its factory stays under the first.
  template <class T>
  static void Renumber(std::int32_t number) {
    GetObjectMaps(kContextReinforcement)->RegisterObj(TypeNameOf<T>(), number);
  }

  static std::vector<XEVTString> RepresentationsOfNew(std::int32_t type) {
    return Representations(Opened<XevrEntity>(Create(type), GzDb::kForRead).Get());
  }
};
