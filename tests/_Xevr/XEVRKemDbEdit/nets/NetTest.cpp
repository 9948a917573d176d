/*
 * Tests the editors of nets, net distributions, net sides with their points and lines, net areas
 * and supports. A default style and a mesh kind are copied when an editor begins a new object, so
 * the tests prepare job settings and preset values before calling Begin. Appending writes the
 * object, its entity and, for a net, the associations for number and table, and the traces fix the
 * order of these steps. Closing an editor that was opened on an existing entity for writing sets
 * the edited flag when it commits.
 */
#include "XEVRKemDbEdit/nets/EkTNetEditor.h"
#include "XEVRStyles/StylDescDoc.h"
#include "XEVTAppSet/XEVTJobSettings.h"
#include "XeVTCore/XevtDbScope.h"
#include "tests/_Xevr/XEVRKemDbEdit/nets/ElementKindsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Net : public ElementKindsTest {
 protected:
  // Recognises the copied style by its text height, as the tests give their default styles heights
  // of their own. Nothing is written, and the temporary editor lives until the end of the
  // expression, so its object is still valid while it is read.
  static double StyleOfNew(std::int32_t type, std::int32_t mode = kModeWithEntity) {
    return OwnTextHeight(Begin(type, mode)->GetObjectW());
  }
  // Gives kMissing when no mesh kind was copied to the new data.
  static std::int32_t MeshKindOfNew(std::int32_t type) { return Integer(Begin(type)->GetData(), 1803, 605); }
  // Reads the entity itself, not the object it links to. The result is kMissing until a close has
  // set the flag to 1.
  static std::int32_t EditedFlag(GzDbObjectId entity) {
    return Integer(Opened<XevrEntity>(entity, GzDb::kForRead).Get(), 1801, 3015);
  }

  const std::int32_t net_ = TypeNumberOf<XevrReNet>();
  const std::int32_t distribution_ = TypeNumberOf<XevrReNetDistribution>();
  const std::int32_t side_ = TypeNumberOf<XevrReNetSide>();
  // The height of an untouched mesh style, and so the sign that no default was copied.
  const double plain_ = XevrDescDistrMesh().GetTextHeight();
};

TEST_F(Net, EveryKindIsMadeAndReopened) {
  // The same outline stands for all three modes, so ExpectKinds also demands an editor for modes
  // -1 and 3. The other kinds here have none for mode 1 and must refuse those two as well.
  const char* distribution = "XevrEnNetDistribution(XevrReNetDistribution(none XevrEarSlabNetDistribution))";
  ExpectKinds({
      {TypeNumberOf<XevrReDPointFree>(),
       {"XevrEnDPointFree(XevrReDPointFree(XevrBoPointList XevrEarFresh))", nullptr,
        "XevrReDPointFree(XevrBoPointList none)"},
       L"XEVR_POINT"},
      {TypeNumberOf<XevrReDPointRegular>(),
       {"XevrEnDPointRegular(XevrReDPointRegular(XevrBoArea XevrEarFresh))", nullptr,
        "XevrReDPointRegular(XevrBoArea none)"},
       L"XEVR_POINT"},
      {TypeNumberOf<XevrReDPointComplex>(),
       {"XevrEnDPointComplex(XevrReDPointComplex(XevrBoPointComplex XevrEarFresh))", nullptr,
        "XevrReDPointComplex(XevrBoPointComplex none)"},
       L"XEVT_REINFORCEMENT"},
      {net_, {"XevrEnNet(XevrReNet(none XevrEarSlabNet))", nullptr, "XevrReNet(none none)"}, L"XEVR_NET_SURFACE_DISTR"},
      {distribution_, {distribution, distribution, distribution}, L"XEVR_NET_SURFACE_DISTR"},
      {TypeNumberOf<XevrBoNetArea>(), {"XevrEnNetArea(XevrBoNetArea)", nullptr, "XevrBoNetArea"}, L"XEVT_CONTOUR"},
      {TypeNumberOf<XevrBoSupportIntermediate>(),
       {"XevrEnSupportIntermediate(XevrBoSupportIntermediate)", nullptr, "XevrBoSupportIntermediate"},
       L"XEVT_CONTOUR"},
      {TypeNumberOf<XevrBoSupportTerminal>(),
       {"XevrEnSupportTerminal(XevrBoSupportTerminal)", nullptr, "XevrBoSupportTerminal"},
       L"XEVT_CONTOUR"},
      {side_,
       {"XevrEnNetSide(XevrReNetSide(XevrReBarSegmentBoundary none))", nullptr,
        "XevrReNetSide(XevrReBarSegmentBoundary none)"},
       L"XEVR_NETSIDE"},
      {414,
       {"XevrEnNetSideDVarLine(XevrReNetSideDVarLine(XevrBoArea XevrEarFresh))", nullptr,
        "XevrReNetSideDVarLine(XevrBoArea none)"},
       L"XEVR_NETSIDE"},
      {415,
       {"XevrEnNetSideDConstLine(XevrReNetSideDConstLine(XevrBoPointPair XevrEarFresh))", nullptr,
        "XevrReNetSideDConstLine(XevrBoPointPair none)"},
       L"XEVR_NETSIDE"},
  });
  // Of all these, only the net with its entity is numbered.
  const Listing first = {{L"XEVR_1", 1, {IdsOf(net_).at(0)}}};
  EXPECT_EQ(All<XevrAsNetNumber>(), first);
  EXPECT_EQ(All<XevrAsNetTable>(), first);
}

TEST_F(Net, IsWrittenThenRefreshedThenAssociated) {
  const EditorPtr editor = Begin(net_);
  GzDbObjectId entity;
  Lines trace = TraceOf([&] { entity = editor->AppendToDatabase(); },
                        {"NotifyData", "setAt", "append", "RefreshFromBoundary", "Observe", "BeginUpdate"});
  // Removes the lines about dictionaries being entered in other dictionaries, which leaves the
  // elements and the associations.
  std::erase_if(trace, [](const std::string& line) { return line.starts_with("setAt GzDbDictionary"); });
  // The ear and the net are stored before the entity is appended, and the associations are made
  // only after the refresh from the boundary. BeginUpdate is traced too and must not occur.
  EXPECT_THAT(trace, ElementsAre("NotifyData XevrReNet", "setAt XevrEarSlabNet XEVR_0", "setAt XevrReNet XEVR_0",
                                 "append XevrEnNet", "RefreshFromBoundary XevrReNet", "setAt XevrAsNetNumber XEVR_1",
                                 "Observe XevrAsNetNumber 1 XevrReNet", "setAt XevrAsNetTable XEVR_1",
                                 "Observe XevrAsNetTable 1 XevrReNet"));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_EQ(LinkOf(EarOf(LinkOf(entity))), entity);
  // A distribution is appended without the refresh that a net gets.
  EXPECT_THAT(TraceOf([&] { Create(distribution_); }, {"RefreshFromBoundary"}), IsEmpty());
}

TEST_F(Net, SharesTheAssociationsOfItsNumberAndMayDeclineTheTable) {
  const auto add = [&](std::int32_t position, std::int32_t withTable) {
    const EditorPtr editor = Begin(net_);
    // Position 0 lets the append choose the number, so the first two nets get 1 and 2. The others
    // ask for 2 and join the associations that the second net created.
    XevrReNet::cast(editor->GetObjectW())->m_nPosition = position;
    editor->GetData()->SetValue(316, 1214, withTable);
    return LinkOf(editor->AppendToDatabase());
  };
  const GzDbObjectId first = add(0, 0), second = add(0, 1), third = add(2, -1);
  // Without this attribute the 0 passed for the fourth net has no effect, and the net joins the
  // table. The -1 of the third counts as consent too, so just a stored 0 declines.
  probes::RemoveAttribute(XevrReNet::desc(), 316);
  const GzDbObjectId fourth = add(2, 0);
  EXPECT_EQ(All<XevrAsNetNumber>(), (Listing{{L"XEVR_1", 1, {first}}, {L"XEVR_2", 2, {second, third, fourth}}}));
  EXPECT_EQ(All<XevrAsNetTable>(), (Listing{{L"XEVR_2", 2, {second, third, fourth}}}));
}

TEST_F(Net, OnlyACommittedWriteOpenMarksTheEntityEvenWithoutAChange) {
  for (const std::int32_t type : {net_, distribution_}) {
    SCOPED_TRACE(type);
    const EditorPtr editor = Begin(type);
    // A close before or after the append does not mark, as this editor made its objects and did
    // not open them. The next two editors miss one condition each: the first opens for reading,
    // the second does not commit.
    editor->Close(true);
    const GzDbObjectId entity = editor->AppendToDatabase();
    editor->Close(true);
    Edit(type, entity, GzDb::kForRead)->Close(true);
    Edit(type, entity, GzDb::kForWrite)->Close(false);
    EXPECT_EQ(EditedFlag(entity), kMissing);
    EXPECT_TRUE(Edit(type, entity, GzDb::kForWrite)->Close(true));
    EXPECT_EQ(EditedFlag(entity), 1);
  }
}

TEST_F(Net, AChangeReachesBothAssociationsAfterTheMark) {
  const GzDbObjectId entity = Create(net_);
  const EditorPtr editor = Edit(net_, entity, GzDb::kForWrite);
  SetMark(editor->GetData(), 4);
  // The first update pair belongs to the mark on the entity. The associations hear of the change
  // inside the second pair, so the flag is set by the time they react.
  EXPECT_THAT(TraceOf([&] { editor->Close(true); }, {"BeginUpdate", "EndUpdate", "OnModified"}),
              ElementsAre("BeginUpdate 2", "EndUpdate", "BeginUpdate 2", "OnModified XevrAsNetNumber 1 XevrReNet",
                          "OnModified XevrAsNetTable 1 XevrReNet", "EndUpdate"));
  EXPECT_EQ(EditedFlag(entity), 1);
}

TEST_F(Net, ClosesUnmarkedWhenTheDatabaseServiceHasGone) {
  const GzDbObjectId entity = Create(net_);
  const EditorPtr editor = Edit(net_, entity, GzDb::kForWrite);
  // The service goes while the entity is open, so the close still has objects to release but can
  // no longer set the flag.
  gzrxUnregisterService(GetServiceName(3));
  EXPECT_TRUE(editor->Close(true));
  EXPECT_EQ(probes::OpenObjects(), 0);
  EXPECT_EQ(EditedFlag(entity), kMissing);
}

TEST_F(Net, TheDefaultStyleAndTheMeshKindAreCopiedIndependently) {
  const std::int32_t types[] = {net_, distribution_, 414, 415};
  const auto expectNew = [&](double height, std::int32_t meshKind) {
    for (const std::int32_t type : types) {
      EXPECT_EQ(StyleOfNew(type), height) << type;
      EXPECT_EQ(MeshKindOfNew(type), meshKind) << type;
    }
  };
  SetDefaultDescrStyle(XevrDescDistrMesh::desc(), L"Large", 9);
  expectNew(9, kMissing);
  EXPECT_EQ(StyleOfNew(net_, kModeWithoutEntity), 9);
  EXPECT_EQ(StyleOfNew(414, kModeWithoutEntity), plain_);

  // The value preset on the entity class shows up as the mesh kind of each new object, next to the
  // style of height 9.
  probes::PresetValue(XevrEntity::desc(), 2310, 4522, 17);
  expectNew(9, 17);
  REINF_JOBSET()->descriptionStyles[106] = L"";
  // The style is back to its plain height while the mesh kind stays 17, so neither copy depends on
  // the other. With no default to copy, the selection in the style list is left alone as well.
  EXPECT_THAT(TraceOf([&] { expectNew(plain_, 17); }, {"SetCurrentDesc", "SetCurrentStyl"}), IsEmpty());
  probes::RemoveAttribute(XevrEntity::desc(), 2310);
  expectNew(plain_, kMissing);
}

TEST_F(Net, WithoutADrawingNoStyleIsSelectedAndNothingIsWritten) {
  SetDefaultDescrStyle(XevrDescDistrMesh::desc(), L"Large", 9);
  SetDefaultDescrStyle(XevrDescDistrEnd::desc(), L"Large", 9);
  // Leaves no working database until the end of the test. The defaults were set before this, so it
  // is the lack of a drawing that keeps them from being selected.
  const XevtDbScope none(nullptr);
  ASSERT_EQ(WorkingDatabase(), nullptr);
  for (const std::int32_t type : {net_, distribution_, side_, 414, TypeNumberOf<XevrReDPointFree>()}) {
    for (const std::int32_t mode : {kModeWithEntity, kModeWithoutEntity}) {
      SCOPED_TRACE((Kind{type, mode}));
      // NewEditor is used instead of Begin so that InitNew runs inside the trace.
      const EditorPtr editor = NewEditor(type, mode);
      EXPECT_THAT(TraceOf([&] { editor->InitNew(); }, {"SetCurrentDesc", "SetCurrentStyl"}), IsEmpty());
      EXPECT_FALSE(editor->Erase());
      EXPECT_TRUE(editor->AppendToDatabase().isNull());
    }
  }
}

TEST_F(Net, TheTypeNumberDecidesWhetherPointsAndSideLinesAreStyled) {
  SetDefaultDescrStyle(XevrDescDistrEnd::desc(), L"Ends", 8);
  EXPECT_EQ(StyleOfNew(TypeNumberOf<XevrReDPointFree>()), 8);
  // Of the two points, just the free one takes the end style. The regular one keeps its own height
  // although the same default is set.
  EXPECT_EQ(StyleOfNew(TypeNumberOf<XevrReDPointRegular>()), plain_);

  SetDefaultDescrStyle(XevrDescDistrMesh::desc(), L"Large", 9);
  probes::PresetValue(XevrEntity::desc(), 2310, 4522, 17);
  // Side lines do not look their style's kind up; nets do.
  Renumber<XevrDescDistrMesh>(199);
  EXPECT_EQ(StyleOfNew(414), 9);
  // The default was set while the style class had its old number. The net asks under 199, finds
  // none and keeps the plain height.
  EXPECT_EQ(StyleOfNew(net_), plain_);
  // The factory stays under 414, but its objects now report 413 or 416, the numbers just outside
  // the pair 414 and 415. Neither the style nor the mesh kind is copied then, so the object's
  // number decides and not the factory's key.
  for (const std::int32_t number : {413, 416}) {
    Renumber<XevrReNetSideDVarLine>(number);
    EXPECT_EQ(StyleOfNew(414), plain_);
    EXPECT_EQ(MeshKindOfNew(414), kMissing);
  }
}

TEST_F(Net, AStyleOfAnotherClassIsNotCopiedButStaysSelected) {
  const std::int32_t ends = TypeNumberOf<XevrDescDistrEnd>(), meshes = TypeNumberOf<XevrDescDistrMesh>();
  // Each kind offers a default of the other class.
  const auto offer = [](std::int32_t kind, const GzRxClass* styleClass) {
    XevrStyle* style = XevrStyle::cast(styleClass->create());
    style->SetTextHeight(9);
    // AddStyle is not told a kind and adds to the current one, so the kind has to be selected
    // first.
    DESC_BAR()->SetCurrentDesc(kind);
    EXPECT_TRUE(DESC_BAR()->AddStyle(style, L"Odd"));
    REINF_JOBSET()->descriptionStyles[kind] = L"Odd";
    return style;
  };
  // A mesh style offered as the default for ends. The next line does the opposite.
  const XevrStyle* oddEnd = offer(ends, XevrDescDistrMesh::desc());
  const XevrStyle* oddMesh = offer(meshes, XevrDescDistrEnd::desc());
  probes::PresetValue(XevrEntity::desc(), 2310, 4522, 17);

  const struct {
    std::int32_t type;
    const XevrStyle* selected;
    double height;
    std::int32_t meshKind;
  } cases[] = {
      {TypeNumberOf<XevrReDPointFree>(), oddEnd, XevrDescDistrEnd().GetTextHeight(), kMissing},
      {net_, oddMesh, plain_, 17},
      {distribution_, oddMesh, plain_, 17},
      {414, oddMesh, plain_, 17},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.type);
    // Clears the selection left by the row before, so that the style compared at the end was
    // selected by this editor.
    DESC_BAR()->SetCurrentDesc(-1);
    const EditorPtr editor = Begin(row.type);
    EXPECT_EQ(OwnTextHeight(editor->GetObjectW()), row.height);
    EXPECT_EQ(Integer(editor->GetData(), 1803, 605), row.meshKind);
    EXPECT_EQ(DESC_BAR()->GetStyle(), row.selected);
  }

  // The net's own style is no end style.
  SetDefaultDescrStyle(XevrDescDistrEnd::desc(), L"Ends", 8);
  // Here the default has the class the editor expects, but the net's own style is a mesh style.
  // The height 8 must not be copied into it, while the mesh kind still arrives.
  EkTNetEditor<XevrReNet, XevrEnNet, XevrDescDistrEnd, XevrEarSlabNet> mismatched;
  mismatched.InitNew();
  EXPECT_EQ(OwnTextHeight(mismatched.GetObjectW()), plain_);
  EXPECT_EQ(Integer(mismatched.GetData(), 1803, 605), 17);
}

TEST_F(Net, AnAreaOrASupportIsWrittenBeforeItsEntity) {
  const struct {
    std::int32_t type;
    const char *object, *entity;
  } cases[] = {
      {TypeNumberOf<XevrBoNetArea>(), "setAt XevrBoNetArea XEVR_0", "append XevrEnNetArea"},
      {TypeNumberOf<XevrBoSupportIntermediate>(), "setAt XevrBoSupportIntermediate XEVR_0",
       "append XevrEnSupportIntermediate"},
      {TypeNumberOf<XevrBoSupportTerminal>(), "setAt XevrBoSupportTerminal XEVR_0", "append XevrEnSupportTerminal"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.type);
    const EditorPtr editor = Begin(row.type);
    Lines trace = TraceOf([&] { editor->AppendToDatabase(); }, {"setAt", "append"});
    std::erase_if(trace, [](const std::string& line) { return line.starts_with("setAt GzDbDictionary"); });
    // The object and the entity are the whole trace: unlike a net, these kinds store no ear and no
    // association.
    EXPECT_THAT(trace, ElementsAre(row.object, row.entity));
  }
}

TEST_F(Net, ANetSideFollowsTheSecondSettingAndIsValidated) {
  REINF_JOBSET()->secondShapeRepresentation = 2;
  const EditorPtr editor = Begin(side_);
  // CreateValidator hands over ownership, hence the delete.
  EXPECT_THAT(TraceOf([&] { delete editor->CreateValidator(); }, {"CreateValidator"}),
              ElementsAre("CreateValidator XevrReNetSide 0"));
  // The boundary's coordinate system is reset before the net side refreshes itself from that
  // boundary.
  EXPECT_THAT(TraceOf([&] { editor->AppendToDatabase(); }, {"ResetLcs", "RefreshFromBoundary"}),
              ElementsAre("ResetLcs XevrReBarSegmentBoundary 0", "RefreshFromBoundary XevrReNetSide"));
  // The append leaves the entity closed, so it is opened again before its representations are
  // read.
  editor->Open(GzDb::kForRead);
  EXPECT_THAT(Representations(editor->GetEntityData()),
              ElementsAre(L"XEVR_SMOOTH_WITH_DIAM", L"XEVR_SMOOTH_WITH_DIAM", L"XEVR_EDIT"));
}

}  // namespace
