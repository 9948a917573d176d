/*
 * Tests what loading the editing module leaves in its host: registered type names, requests for
 * further modules, factories in the singleton map and layer category names. EditingModuleLoad
 * tests load the module themselves, so they can arrange failures or clashing numbers beforehand,
 * while EditingModule tests start with it loaded. Table, Surface and Contour build rows of
 * expected classes and layers, and one loop creates an entity through each row's factory to
 * compare them.
 */
#include "Tessary/GzRxDynamicLinker.h"
#include "XEVRKemDbEdit/framework/LayerCategories.h"
#include "XEVRStyles/XevrStyles.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"
#include "tests/support/MapNames.h"

namespace {

using EditingModuleLoad = HostTest;

TEST_F(EditingModuleLoad, NamesItsTypesAndAsksForEveryModuleThoughOneFails) {
  constexpr XEVTCONTEXT_TYPE kReinforcement = kContextReinforcement;
  const MapName names[] = {
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINEZONE_POLYLINE", 422},
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINEMODULE_POLYLINE", 423},
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINECAQUOT_POLYLINE", 424},
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINEZONE_MULT_POLYLINE", 425},
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINEMODULE_MULT_POLYLINE", 426},
      {kReinforcement, "RegisterObj", L"XEVR_OBJ_RED_CONSTLINECAQUOT_MULT_POLYLINE", 427},
  };
  std::vector<std::string> expected = TraceLinesOf(names);
  // The order matters: the names are registered first, then the four modules are asked for, and
  // the class servants come last.
  expected.insert(expected.end(), {"LoadModules", "Load XevrJobData.kem", "Load XEVRKemDbEditBar.kem",
                                   "Load XEVRReinf.kem", "Load XEVRKemVaReinf.kem", "RegisterClassServants"});
  // One load is made to fail, yet the expected lines still hold every module and the registration
  // of the servants after them.
  probes::FailNth(probes::kLoadModule, 2);
  EXPECT_THAT(TraceOf([] { LoadModule(L"XEVRKemDbEdit.kem"); },
                      {"RegisterObj", "LoadModules", "Load", "RegisterClassServants"}),
              testing::ElementsAreArray(expected));
  EXPECT_TRUE(probes::StopFailing());
  ExpectInMaps(names);
}

TEST_F(EditingModuleLoad, TheEarlierFamilyKeepsASharedNumber) {
  // Two names lose their numbers, and so both come out as the unknown one.
  XEVTObjectMaps* maps = GetObjectMaps(kContextReinforcement);
  // Giving a type's number to another name takes it from the type's own name. This is done before
  // the load because the module looks up its numbers when it starts.
  maps->RegisterObj(L"other", TypeNumberOf<XevrReSurface>());
  maps->RegisterObj(L"another", TypeNumberOf<XevrTableStyleBeam>());
  LoadModule(L"XEVRKemDbEdit.kem");

  // Both types now share kNoNumber as their key in the map. The editor found there makes a table
  // object, so the table family came first and the surface factory did not replace it.
  const EditorPtr editor(EkEdFactoryMapSingleton::Instance().at(XEVTObjectMaps::kNoNumber)->CreateEditor(0, 0));
  editor->InitNew();
  EXPECT_EQ(editor->GetObjectW()->isA(), XEVRTableDrawObject::desc());
}

using EditingModule = EditingTest;

TEST_F(EditingModule, FactoriesOutliveASecondStartAndTheUnload) {
  // This is a copy, so the comparison after the unload would show a factory that was added,
  // removed or replaced in the meantime.
  const EkEdFactoryMapSingleton::Map first = EkEdFactoryMapSingleton::Instance();
  EXPECT_THAT(TraceOf([] { EXPECT_EQ(gzrxDynamicLinker()->sendMessage(kModule, GzRx::kStartUp), GzRx::kSuccess); },
                      {"RegisterClassServants"}),
              testing::SizeIs(1));
  EXPECT_THAT(TraceOf([] { gzrxDynamicLinker()->unloadModule(kModule); }, {"UnRegisterClassServants"}),
              testing::SizeIs(1));
  EXPECT_EQ(EkEdFactoryMapSingleton::Instance(), first);
  // The factories must still work after the unload, not just remain in the map.
  EXPECT_FALSE(Create(TypeNumberOf<XevrReSurface>()).isNull());
}

struct Kind {
  std::int32_t type;
  const GzRxClass* object;
  const GzRxClass* entity;
  // Null where no ear is looked for. The loop then skips the check and does not demand that there
  // is none.
  const GzRxClass* ear;
  const wchar_t* layer;
  // True where modes -1, 1 and 3 have an editor too and the mode without entity makes an entity
  // all the same. The contour kinds have it false.
  bool everyMode;
};

// The nine table styles differ in their type number alone, since they share one object class, one
// entity class and one layer.
template <class Style>
Kind Table() {
  return {
      TypeNumberOf<Style>(), XEVRTableDrawObject::desc(), XEVRTableDrawEntity::desc(), nullptr, L"XEVR_TABLE", true};
}
template <class Object, class Entity>
Kind Surface() {
  return {TypeNumberOf<Object>(),
          Object::desc(),
          Entity::desc(),
          XevrEarSlabSurface::desc(),
          L"XEVR_BAR_SURFACE_DISTR",
          true};
}
template <class Object, class Entity>
Kind Contour() {
  return {TypeNumberOf<Object>(), Object::desc(), Entity::desc(), nullptr, L"XEVT_CONTOUR", false};
}

TEST_F(EditingModule, EveryTableSurfaceAndRadialFactoryMakesItsOwnKind) {
  const Kind kinds[] = {
      Table<XevrTableStyleBars>(),
      Table<XevrTableStyleSteel>(),
      Table<XevrTableStyleDeta>(),
      Table<XevrTableStyleMeshMain>(),
      Table<XevrTableStyleMeshSums>(),
      Table<XevrTableStyleElem>(),
      Table<XevrTableStyleProfile>(),
      Table<XevrTableStyleColumn>(),
      Table<XevrTableStyleBeam>(),
      Surface<XevrReSurface, XevrEnSurface>(),
      Surface<XevrReSurfaceFan, XevrEnSurfaceFan>(),
      Contour<XevrBoRadialAreaRing, XevrEnRadialArea>(),
      Contour<XevrBoRadialAreaRingSection, XevrEnRadialArea>(),
      Contour<XevrBoRadialSupportCircle, XevrEnRadialSupport>(),
      Contour<XevrBoRadialSupportCircleSection, XevrEnRadialSupport>(),
      Surface<XevrRadialSurfaceRadial, XevrEnRadialSurfaceRadial>(),
      Surface<XevrRadialSurfaceCircle, XevrEnRadialSurfaceCircle>(),
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.type);
    // The type number doubles as the mark, so a mark read back below also tells which row wrote
    // the object.
    const GzDbObjectId entity = Create(kind.type, kModeWithEntity, kind.type);
    EXPECT_EQ(ClassOf(entity), kind.entity);
    EXPECT_EQ(ClassOf(LinkOf(entity)), kind.object);
    EXPECT_EQ(LayerOf(entity), kind.layer);
    if (kind.ear) {
      EXPECT_EQ(ClassOf(EarOf(LinkOf(entity))), kind.ear);
    }
    EXPECT_EQ(Mark(Edit(kind.type, entity, GzDb::kForRead)->GetData()), kind.type);
    // Contains is used here because a table factory also yields the tables written by earlier
    // rows.
    EXPECT_THAT(IdsOf(kind.type), testing::Contains(LinkOf(entity)));
    EXPECT_THAT(MarksOf(kind.type), testing::Contains(kind.type));

    EXPECT_EQ(Begin(kind.type, kModeWithoutEntity)->GetEntity() != nullptr, kind.everyMode);
    for (const std::int32_t mode : {-1, 1, 3}) EXPECT_EQ(NewEditor(kind.type, mode, 5) != nullptr, kind.everyMode);
    EXPECT_EQ(Factory(kind.type).CreateAssociationCtrl(), nullptr);
  }
  // The loop wrote one table for each of the nine styles, and the editors begun in the other modes
  // were not appended, so the first style's factory yields 9.
  EXPECT_EQ(IdsOf(kinds[0].type).size(), 9u) << "a table factory walks the tables of all styles";
}

TEST(LayerCategories, NamesAreComparedWhole) {
  // XEVR_EN_NETSIDE begins with XEVR_EN_NET, and XEVR_OBJ_EN_ELSECTIONMARK with
  // XEVR_OBJ_EN_ELSECTION, yet their categories differ, so matching by prefix would fail. Case
  // counts as well: xevr_en_bar gets the category used for names that are not known.
  const wchar_t* const cases[][2] = {
      {L"XEVR_EN_SUPPORT_TERMINAL", L"XEVT_CONTOUR"},
      {L"XEVR_EN_BAR", L"XEVR_BAR"},
      {L"XEVR_EN_BARCHAIR_U", L"XEVR_BAR"},
      {L"XEVR_EN_BARCHAIR_L", L"XEVR_BAR"},
      {L"XEVR_EN_BARARC", L"XEVR_BAR"},
      {L"XEVR_EN_BARLAP", L"XEVR_BAR"},
      {L"XEVR_EN_NET", L"XEVR_NET_SURFACE_DISTR"},
      {L"XEVR_EN_SURFACEPULL", L"XEVR_BAR_PULL"},
      {L"XEVR_OBJ_ENT_BARSHAPEDESC", L"XEVR_BAR_DESC"},
      {L"XEVR_OBJ_ENT_POLYLINE_DESC", L"XEVR_BAR_DISTR_DESC"},
      {L"XEVR_END_POINTFREE", L"XEVR_POINT"},
      {L"XEVR_EN_NETSIDE", L"XEVR_NETSIDE"},
      {L"XEVR_OBJ_ENT_NETSIDE_DESC", L"XEVR_NETSIDE_DESC"},
      {L"XEVR_EN_NETSIDE_PULL", L"XEVR_NETSIDE_PULL"},
      {L"XEVR_OBJ_EN_ELSECTION", L"FORMWORK"},
      {L"XEVR_OBJ_EN_ELVIEW", L"FORMWORK"},
      {L"XEVR_OBJ_EN_ELSECTIONMARK", L"SYMBOLS"},
      {L"xevr_en_bar", L"XEVT_REINFORCEMENT"},
      {L"", L"XEVT_REINFORCEMENT"},
  };
  for (const auto& [typeName, category] : cases) EXPECT_EQ(GetLayerCategoryName(typeName), category);
}

TEST(LayerCategories, WideNamesShareOneText) {
  // The pointer refers to a text that the next call overwrites, even though that call passes
  // another number. Whoever needs the name for longer has to copy it.
  const wchar_t* first = ToWideName(1, "XEVR_EDIT");
  EXPECT_STREQ(first, L"XEVR_EDIT");
  ToWideName(2, "XEVR_SMOOTH_WITH_DIAM");
  EXPECT_STREQ(first, L"XEVR_SMOOTH_WITH_DIAM");
}

}  // namespace
