/*
 * Works the reinforcement factories against the working drawing and describes each outcome in a
 * sentence. Reinforce appends a new element through the registered factories that give an editor,
 * then respaces a bar distribution and reads it back. MergePositions collects the position numbers
 * already in the drawing, merges two and reports the numbering left behind, so it has to run once
 * earlier work has left at least two. A failed check throws through Require and ends the step.
 */
#include <memory>
#include <vector>

#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "XEVRReinf/EkTTabletAsCtrlBase.h"
#include "XEVRReinf/XevrClasses.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "app/example/Distribution.h"
#include "app/sample/Sample.h"

namespace {

// An item of the sample's own among a distribution's parameters.
constexpr std::int32_t kItemSpacing = 1;

int MakeOneOfEach() {
  int made = 0;
  for (const auto& [type, factory] : EkEdFactoryMapSingleton::Instance()) {
    const std::unique_ptr<EkIDataEditor> editor(factory->CreateEditor(0, 0));
    // Some kinds have no editor. They are passed over and not counted, so the result can be
    // smaller than the factory map.
    if (!editor) continue;
    editor->InitNew();
    Require(!editor->AppendToDatabase().isNull(), "make an element of type " + std::to_string(type));
    ++made;
  }
  return made;
}

// Changes the spacing of a distribution, and gives what it has when it is opened again.
std::int32_t Respace(GzDbObjectId entity, std::int32_t spacing) {
  // One editor serves both passes. Closing it after the write and opening it again makes the
  // returned spacing come from a new opening, not from the one that set it.
  const std::unique_ptr<EkIDataEditor> editor(Ekad::FactoryOf<XevrReDVarLineZone>().CreateEditor(0, 0));
  editor->SetObjectId(entity);
  // The && chain fixes the order: open, set, close. A failed step keeps the later ones from
  // running.
  Require(editor->Open(GzDb::kForWrite) && editor->GetData()->SetValue(xevr::kAttrParameters, kItemSpacing, spacing) &&
              editor->Close(true),
          "edit a distribution");

  std::int32_t stored = 0;
  Require(editor->Open(GzDb::kForRead) && editor->GetData()->GetValue(xevr::kAttrParameters, kItemSpacing, stored),
          "read a distribution");
  return stored;
}

std::vector<GzDbObjectId> AllOf(EkIEdFactory& factory) {
  const std::unique_ptr<XevrITypeIterator<GzDbObjectId>> walk(factory.CreateIdIterator());
  // The ids are copied out before the caller changes anything, so a merge cannot disturb the walk.
  // With no elements the list is empty.
  std::vector<GzDbObjectId> ids;
  for (walk->First(); walk->HasCurrent(); walk->Next()) ids.push_back(*walk->GetCurrent());
  return ids;
}

std::string NumberingState(EkIAssociationCtrl& control) {
  EkIData& state = *control.GetPositionData();
  std::string text = "numbers in use";
  std::int32_t number = 0;
  // The list has no count to ask for: the first index that GetValue refuses ends the loop.
  for (int i = 0; state.GetValue(xevr::kAttrPositionList, xevr::kItemPosition, number, kNoIndex, i); ++i) {
    text += " " + std::to_string(number);
  }
  // Both calls below write to the same number, but each turns it into text before it returns, so
  // neither can spoil the other's result.
  const auto item = [&](std::int32_t which) {
    Require(state.GetValue(xevr::kAttrPositionRange, which, number), "read the numbering state");
    return std::to_string(number);
  };
  return text + ", " + item(xevr::kItemFirstFreePosition) + " the first free one, " + item(xevr::kItemNextPosition) +
         " the next new one";
}

}  // namespace

std::string Reinforce() {
  const int made = MakeOneOfEach();
  const GzGePoint3d outline[] = {{0, 0, 0}, {6000, 0, 0}, {6000, 4500, 0}, {0, 4500, 0}};
  // The text below reports the spacing that was read back, not the 150 that was asked for.
  const std::int32_t spacing = Respace(CreateDistribution(outline), 150);
  return "one element of each of the " + std::to_string(made) + " kinds that have an editor, of " +
         std::to_string(EkEdFactoryMapSingleton::Instance().size()) +
         " kinds known; a bar distribution more, whose spacing was changed to " + std::to_string(spacing) +
         " mm and read back";
}

std::string MergePositions() {
  EkIEdFactory& factory = Ekad::FactoryOf<XevrAsTabletNumber>();
  const std::vector<GzDbObjectId> positions = AllOf(factory);
  const std::unique_ptr<EkIAssociationCtrl> control(factory.CreateAssociationCtrl());
  // The size is tested first, so that both indexes exist. The merge has to answer with the first
  // of the two ids.
  Require(positions.size() >= 2 && control->Merge(positions[0], positions[1]) == positions[0], "merge two positions");
  // The count dates from before the merge, whereas the numbering state is read after it.
  return "the first two of " + std::to_string(positions.size()) + " position numbers merged into one; " +
         NumberingState(*control);
}
