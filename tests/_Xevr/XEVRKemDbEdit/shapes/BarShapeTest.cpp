/*
 * Tests the editors of spirals, springs and pulls, and of two kinds that are written without an
 * entity. They cover what each mode writes, which validator target an editor offers, and which
 * styles, representations and associations a new object gets. Styles are chosen when an editor
 * begins, but representations are chosen when it commits, so it matters on which side of Begin a
 * setting is changed. The traces fix the order of resets, refreshes and notifications around
 * writing and closing.
 */
#include <map>

#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "tests/_Xevr/XEVRKemDbEdit/nets/ElementKindsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarShape : public ElementKindsTest {
 protected:
  // Keeps two outcomes apart: "null" is a validator without a target, and "no validator" means
  // that none was created. The editor hands over ownership, so the pointer is held here and
  // deleted on return.
  static std::string Validated(EkIDataEditor& editor) {
    const std::unique_ptr<EkIObjectValidator> validator(editor.CreateValidator());
    return validator ? probes::Word(validator->GetTarget()) : "no validator";
  }

  const std::int32_t spiral_ = TypeNumberOf<XevrReBarSpiral>();
  const std::int32_t barPull_ = TypeNumberOf<XevrReBarPull>();
  const std::int32_t surfacePull_ = TypeNumberOf<XevrReSurfacePull>();
  const std::int32_t springPull_ = TypeNumberOf<XevrReBarSpringPull>();
  const std::int32_t sidePull_ = TypeNumberOf<XevrReNetSidePull>();
};

TEST_F(BarShape, EveryKindIsMadeAndReopened) {
  // A pull writes the same classes in modes 0 and 1 and has no editor for mode 2. ExpectKinds
  // therefore also expects none for modes -1 and 3.
  const auto pull = [](std::int32_t type, const char* outline, const wchar_t* layer) {
    return Row{type, {outline, outline, nullptr}, layer};
  };
  ExpectKinds({
      {spiral_,
       {"XevrEnBarSpiral(XevrReBarSpiral(XevrReBarSegmentBoundary none))", nullptr,
        "XevrReBarSpiral(XevrReBarSegmentBoundary none)"},
       L"XEVR_BAR"},
      {TypeNumberOf<XevrReBarSpringSide>(),
       {"XevrEnBarSpringSide(XevrReBarSpringSide(XevrBoArea none))", nullptr, "XevrReBarSpringSide(XevrBoArea none)"},
       L"XEVR_BAR"},
      {TypeNumberOf<XevrReBarSpringTop>(),
       {"XevrEnBarSpringTop(XevrReBarSpringTop(XevrReBarSegmentBoundary none))", nullptr,
        "XevrReBarSpringTop(XevrReBarSegmentBoundary none)"},
       L"XEVR_BAR"},
      {TypeNumberOf<XevrReDbBarSpringSide>(),
       {"XevrEnDbBarSpringSide(XevrReDbBarSpringSide(XevrBoArea none))", nullptr,
        "XevrReDbBarSpringSide(XevrBoArea none)"},
       L"XEVR_BAR"},
      {TypeNumberOf<XevrReDbBarSpringTop>(),
       {"XevrEnDbBarSpringTop(XevrReDbBarSpringTop(XevrReBarSegmentBoundary none))", nullptr,
        "XevrReDbBarSpringTop(XevrReBarSegmentBoundary none)"},
       L"XEVR_BAR"},
      pull(barPull_, "XevrEnBarPull(XevrReBarPull(XevrReBarSegmentBoundary XevrEarFresh))", L"XEVR_BAR_PULL"),
      pull(surfacePull_, "XevrEnSurfacePull(XevrReSurfacePull(XevrReBarSegmentBoundary XevrEarFresh))",
           L"XEVR_BAR_PULL"),
      pull(springPull_, "XevrEnBarSpringPull(XevrReBarSpringPull(XevrBoArea XevrEarFresh))", L"XEVT_REINFORCEMENT"),
      pull(sidePull_, "XevrEnNetSidePull(XevrReNetSidePull(XevrReBarSegmentBoundary XevrEarFresh))",
           L"XEVR_NETSIDE_PULL"),
      {TypeNumberOf<XevrRePointShape>(), {"XevrRePointShape", "XevrRePointShape", "XevrRePointShape"}},
      {TypeNumberOf<XevrFilterData>(), {"XevrFilterData", "XevrFilterData", "XevrFilterData"}},
  });
}

TEST_F(BarShape, TheSettingAtTheCommitChoosesTheRepresentations) {
  const struct {
    std::int32_t setting;
    const wchar_t *shown, *shapeSelected, *pullSelected;
  } cases[] = {
      {0, L"XEVR_SIMPLE", L"XEVR_SIMPLE_EDIT", L"XEVR_SIMPLE"},
      {1, L"XEVR_SMOOTH", L"XEVR_SMOOTH_EDIT", L"XEVR_SMOOTH"},
      {2, L"XEVR_SMOOTH_WITH_DIAM", L"XEVR_EDIT", L"XEVR_EDIT"},
      {3, L"XEVR_DEFAULT", L"XEVR_EDIT", L"XEVR_EDIT"},
      {-1, L"XEVR_DEFAULT", L"XEVR_EDIT", L"XEVR_EDIT"},
  };
  const auto commit = [](EkIDataEditor& editor) {
    return Representations(Opened<XevrEntity>(editor.AppendToDatabase(), GzDb::kForRead).Get());
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.setting);
    // Both editors begin before the setting changes. One that read it at this point would still
    // use the value of the row before, for example 0 while the row expects 1.
    const EditorPtr spiral = Begin(spiral_), pull = Begin(surfacePull_);
    REINF_JOBSET()->firstShapeRepresentation = REINF_JOBSET()->barPullRepresentation = row.setting;
    EXPECT_THAT(commit(*spiral), ElementsAre(row.shown, row.shown, row.shapeSelected));
    // For a pull the first representation stays XEVR_EDIT whatever the setting. The selected one
    // has no name of its own for editing: setting 1 gives XEVR_SMOOTH where the spiral has
    // XEVR_SMOOTH_EDIT.
    EXPECT_THAT(commit(*pull), ElementsAre(L"XEVR_EDIT", row.shown, row.pullSelected));
  }

  REINF_JOBSET()->firstShapeRepresentation = 1;
  probes::RemoveAttribute(XevrEntity::desc(), 518);
  // Without the attribute the first two no longer follow the setting, while the third still does.
  EXPECT_THAT(RepresentationsOfNew(spiral_), ElementsAre(L"XEVR_EDIT", L"", L"XEVR_SMOOTH_EDIT"));
}

TEST_F(BarShape, EachKindReadsItsOwnSetting) {
  REINF_JOBSET()->barPullRepresentation = 1;
  REINF_JOBSET()->netSidePullRepresentation = 2;
  // Index 1 is compared because that representation follows the setting for shapes and pulls
  // alike.
  EXPECT_EQ(RepresentationsOfNew(barPull_)[1], L"XEVR_SMOOTH");
  EXPECT_EQ(RepresentationsOfNew(sidePull_)[1], L"XEVR_SMOOTH_WITH_DIAM");
  // The spring pull follows neither of the two settings made above and shows the default.
  EXPECT_EQ(RepresentationsOfNew(springPull_)[1], L"XEVR_DEFAULT");

  REINF_JOBSET()->firstShapeRepresentation = 0;
  REINF_JOBSET()->secondShapeRepresentation = 1;
  std::map<XEVTString, Numbers> numbers;
  // The factory stays under the spiral's number while the class reports 310 to 327 in turn, so the
  // result depends on the number the object reports. The first setting gives XEVR_SIMPLE and the
  // second XEVR_SMOOTH. Numbers such as 315 and 321 appear in neither list.
  for (std::int32_t number = 310; number <= 327; ++number) {
    Renumber<XevrReBarSpiral>(number);
    numbers[RepresentationsOfNew(spiral_)[1]].push_back(number);
  }
  EXPECT_THAT(numbers[L"XEVR_SIMPLE"], ElementsAre(311, 312, 313, 314, 316, 317, 318, 320, 326));
  EXPECT_THAT(numbers[L"XEVR_SMOOTH"], ElementsAre(322, 323));
}

TEST_F(BarShape, ASpiralResetsItsBoundaryOnWritingRefreshingAndCommitting) {
  const EditorPtr editor = Begin(spiral_);
  const auto calls = [](const std::function<void()>& action) {
    return TraceOf(action, {"ResetLcs", "ResetBoundaryLcs", "RefreshFromBoundary", "EndUpdate"});
  };
  const auto closing = [&](GzDb::OpenMode mode, bool commit) {
    // Opening happens outside the trace, so the lines returned belong to the close alone.
    editor->Open(mode);
    return calls([&] { EXPECT_TRUE(editor->Close(commit)); });
  };
  // Nothing has been written yet, so the refresh ends its update without resetting the boundary.
  EXPECT_THAT(calls([&] { editor->RefreshObject(); }), ElementsAre("EndUpdate"));
  EXPECT_THAT(calls([&] { editor->AppendToDatabase(); }),
              ElementsAre("ResetLcs XevrReBarSegmentBoundary 0", "RefreshFromBoundary XevrReBarSpiral"));
  editor->Open(GzDb::kForRead);
  // Opening for reading is enough for this reset, which comes after the end of the update.
  EXPECT_THAT(calls([&] { EXPECT_TRUE(editor->RefreshObject()); }),
              ElementsAre("EndUpdate", "ResetBoundaryLcs XevrReBarSpiral"));
  EXPECT_THAT(closing(GzDb::kForRead, true), IsEmpty());
  EXPECT_THAT(closing(GzDb::kForWrite, false), IsEmpty());
  // On a committing close the order is the other way round: the reset comes before EndUpdate and
  // so falls within the update.
  EXPECT_THAT(closing(GzDb::kForWrite, true), ElementsAre("ResetBoundaryLcs XevrReBarSpiral", "EndUpdate"));
  // Without an entity the spiral is still refreshed, but its boundary is not reset.
  EXPECT_THAT(calls([&] { Create(spiral_, kModeWithoutEntity); }), ElementsAre("RefreshFromBoundary XevrReBarSpiral"));
}

TEST_F(BarShape, TheValidatorGetsOnlyAnObjectOfTheExactClass) {
  const std::int32_t spring = TypeNumberOf<XevrReBarSpringSide>();
  // NewEditor has not made an object yet, so the validator exists but has nothing to check.
  EXPECT_EQ(Validated(*NewEditor(spring)), "null");
  EXPECT_EQ(Validated(*Begin(barPull_)), "XevrReBarPull");
  EXPECT_EQ(Validated(*Edit(spring, Create(spring), GzDb::kForRead)), "XevrReBarSpringSide");
  // The editor does open an entity whose object is of another class, but it does not pass that
  // object on to the validator.
  EXPECT_EQ(Validated(*Edit(spring, Create(TypeNumberOf<XevrReDbBarSpringSide>()), GzDb::kForRead)), "null");
  EXPECT_EQ(Validated(*Edit(barPull_, Create(surfacePull_), GzDb::kForRead)), "null");
  gzrxUnregisterService(GetServiceName(18));
  EXPECT_EQ(Validated(*Begin(spring)), "no validator");
}

TEST_F(BarShape, TheModeChoosesTheStyleOfAPull) {
  const auto styleOf = [](std::int32_t type, std::int32_t mode) {
    const EditorPtr editor = Begin(type, mode);
    // Returns the class of the style along with the height, because a fallback may change either
    // one.
    return std::pair(probes::Word(XevrObject::cast(editor->GetObjectW())->GetDescStyle()),
                     OwnTextHeight(editor->GetObjectW()));
  };
  SetDefaultDescrStyle(XevrDescBarSchem::desc(), L"Bar", 7);
  SetDefaultDescrStyle(XevrDescLenBarSchem::desc(), L"Length", 8);
  SetDefaultDescrStyle(XevrDescSchemMesh::desc(), L"Mesh", 9);
  for (const std::int32_t type : {barPull_, surfacePull_, springPull_}) {
    EXPECT_THAT(styleOf(type, 0), testing::Pair("XevrDescBarSchem", 7));
    EXPECT_THAT(styleOf(type, 1), testing::Pair("XevrDescLenBarSchem", 8));
  }
  // Unlike the other pulls, the net side pull uses one style for both modes.
  for (const std::int32_t mode : {0, 1}) EXPECT_THAT(styleOf(sidePull_, mode), testing::Pair("XevrDescSchemMesh", 9));

  REINF_JOBSET()->descriptionStyles[TypeNumberOf<XevrDescLenBarSchem>()] = L"";
  // Mode 1 falls back to the bar style with its built-in height, not to the default named Bar,
  // whose height is 7.
  EXPECT_THAT(styleOf(barPull_, 1), testing::Pair("XevrDescBarSchem", XevrDescBarSchem().GetTextHeight()));
}

TEST_F(BarShape, APullJoinsTheNumberAssociationOfItsKindBeforeTheLibraryHearsOfIt) {
  const EditorPtr editor = Begin(surfacePull_);
  GzDbObjectId entity;
  EXPECT_THAT(TraceOf([&] { entity = editor->AppendToDatabase(); },
                      {"ResetLcs", "append", "Observe", "NotifyData", "OnModified"}),
              ElementsAre("append XevrEnSurfacePull", "Observe XevrAsTabletNumber 1 XevrReSurfacePull",
                          "NotifyData XevrReSurfacePull", "OnModified XevrAsTabletNumber 1 XevrReSurfacePull"));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_TRUE(editor->IsManipulating());
  // The first append used up the new object, so a second one returns a null id and leaves no
  // trace, although the editor still counts as manipulating.
  EXPECT_THAT(TraceOf([&] { EXPECT_TRUE(editor->AppendToDatabase().isNull()); }), IsEmpty()) << "nothing is pending";

  const GzDbObjectId spring = LinkOf(Create(springPull_)), side = LinkOf(Create(sidePull_));
  // Surface and spring pulls share one sequence of numbers, 1 and then 2. The net side pull is
  // numbered among the nets and starts at 1 again. None of them joins a table.
  EXPECT_EQ(All<XevrAsTabletNumber>(), (Listing{{L"XEVR_1", 1, {LinkOf(entity)}}, {L"XEVR_2", 2, {spring}}}));
  EXPECT_EQ(All<XevrAsNetNumber>(), (Listing{{L"XEVR_1", 1, {side}}}));
  EXPECT_THAT(All<XevrAsTabletTable>(), IsEmpty());
  EXPECT_THAT(All<XevrAsNetTable>(), IsEmpty());
}

TEST_F(BarShape, AFailedAssociationLeavesNothingOpenWhileTheEditorLives) {
  for (const std::int32_t type : {barPull_, TypeNumberOf<XevrReNet>()}) {
    EditorPtr editor;
    // The editor is destroyed in the third step, not in the second. Objects that a failed append
    // left open would therefore still be open after it and not be closed by the destructor first.
    SweepFailures([&] { editor = Begin(type); }, [&] { editor->AppendToDatabase(); }, [&] { editor.reset(); });
  }
}

}  // namespace
