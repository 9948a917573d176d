/*
 * Checks what loading the style module leaves in the host: names and numbers in the object maps,
 * run-time classes and a servant for the dictionary of template drawings. The first test looks at
 * the finished result and creates an object of every class. The tests on TemplateStartUp load the
 * module themselves, so they can follow the order of the steps and change the service beforehand.
 * Without a usable service the load must still succeed and set up the fields, and only the servant
 * is left out.
 */
#include "Tessary/GzRxDynamicLinker.h"
#include "XEVXDbBase/XevxIDbService.h"
#include "XEVXStyles/XevxDictTemplateDrawing.h"
#include "XeVTCore/XEVTObjectMaps.h"
#include "platform/host/LqfStream.h"
#include "platform/product/formwork/FormworkDbService.h"
#include "tests/_Xevx/XEVXStyles/TemplateTest.h"
#include "tests/support/MapNames.h"

namespace {

TEST_F(TemplateTest, TheModuleRegistersItsNamesClassesAndServant) {
  constexpr std::int32_t kNone = XEVTObjectMaps::kNoNumber;
  const struct {
    const wchar_t* name;
    const wchar_t* parent;
    std::wstring object;
    // This is the number in the object maps, or kNone for the three classes derived directly from
    // XevxObject, whose names the maps do not know.
    std::int32_t number;
  } classes[] = {
      {L"XevxDictTemplateDrawing", L"XevxDbDictionary", L"XEVX_OBJ_TEMPLATE_DRAWINGS_DICT", 212},
      {L"XevxTemplateDrawing", L"XevxDbObject", L"XEVX_OBJ_DB_TEMPLATE_DRAWING", 1500},
      {L"XevxTdElementSurround", L"XevxDbObject", L"XEVX_OBJ_DB_TD_ELEMENT_SURROUND", 1501},
      {L"XevxTdGraphicPresentation", L"XevxDbObject", L"XEVX_OBJ_DB_TD_GRAPHIC_PRESENTATION", 1502},
      {L"XevxTdProfilesViewsParams", L"XevxDbObject", L"XEVX_OBJ_DB_TD_PROFILES_VIEWS_PARAMS", 1503},
      {L"XevxTd3dViews", L"XevxDbObject", L"XEVX_OBJ_DB_TD_3D_VIEWS", 1504},
      {L"XevxTdDrawingsLayout", L"XevxDbObject", L"XEVX_OBJ_DB_TD_DRAWINGS_LAYOUT", 1505},
      {L"XevxTddlViews", L"XevxDbObject", L"XEVX_OBJ_DB_TDDL_VIEW", 1506},
      {L"XevxTddlViewCommonData", L"XevxDbObject", L"XEVX_OBJ_DB_TDDL_VIEW_COMMON_DATA", 1507},
      {L"XevxTdpvParams", L"XevxObject", L"XEVX_OBJ_DB_TDPV_PARAMS", kNone},
      {L"XevxTdesData", L"XevxObject", L"XEVX_OBJ_DB_TDES_DATA", kNone},
      {L"XevxTdgpData", L"XevxObject", L"XEVX_OBJ_DB_TDGP_DATA", kNone},
  };
  for (const auto& row : classes) {
    SCOPED_TRACE(testing::PrintToString(row.name));
    EXPECT_EQ(GetObjectMaps(kContextFormwork)->Obj2Num(row.object), row.number);
    const GzRxClass* record = ek_class::Find(row.name);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->parent()->name(), row.parent);
    // The registered interchange name is the object name in double quotes.
    EXPECT_EQ(record->registration().lqfName, L'"' + row.object + L'"');
    EXPECT_EQ(record->registration().appName, L"XevxStyles");

    const std::unique_ptr<GzDbObject> object(GzDbObject::cast(record->create()));
    auto& data = dynamic_cast<EkIData&>(*object);
    // A class without a number does not report its own object name but the one it has from
    // XevxObject.
    EXPECT_EQ(data.GetName(), row.number != kNone ? row.object : XevxObject().GetName());
    // Attribute 3000 stands for the object itself, while 1499, just below the first part number,
    // leads nowhere.
    EXPECT_EQ(data.GetAttribute(3000, kNoIndex), dynamic_cast<EkIAttribute*>(&data));
    EXPECT_EQ(data.GetAttribute(1499, kNoIndex), nullptr);
    stand_in::LqfStream interchange;
    // These classes write no interchange groups, and reading from the empty stream must still
    // succeed.
    EXPECT_EQ(object->lqfOutFields(&interchange), Gzad::eOk);
    EXPECT_EQ(object->lqfInFields(&interchange), Gzad::eOk);
    EXPECT_TRUE(interchange.Items().empty());
  }

  EXPECT_EQ(GetObjectMaps(kContextFormwork)->Num2Dic(13), L"TEMPLATE_DRAWINGS");
  // The number 13 links the dictionary's name in the maps with its servant.
  const stand_in::DictionaryServant* servant = stand_in::FindDictionaryServant(13);
  ASSERT_NE(servant, nullptr);
  EXPECT_EQ(servant->flag, 1);
  EXPECT_EQ(servant->dictionaryClass, XevxDictTemplateDrawing::desc());
}

// Starts from a running host and leaves loading the module to each test, so the load can be traced
// and its surroundings prepared first.
class TemplateStartUp : public HostTest {
 protected:
  // Call this after the service has been made unusable, since the module is loaded in here.
  static void ExpectFieldsButNoServant() {
    // These infos are static and could still be filled from an earlier load in the same process.
    // Once they are emptied, the fields found below must come from this one.
    XevxTemplateDrawing::m_DbInfoObject = {};
    XevxTddlViewCommonData::m_DbInfoObject = {};
    EXPECT_THAT(TraceOf([] { LoadModule(L"XEVXStyles.kem"); }, {"Load"}), testing::ElementsAre("Load XEVXDbBase.kem"));
    EXPECT_EQ(stand_in::FindDictionaryServant(13), nullptr);

    std::wstring keys;
    // The objects are temporaries, so the pointers are good only because the infos belong to the
    // classes and outlive them.
    for (const auto* info : {&XevxTemplateDrawing().GetObjectInfo(), &XevxTddlViewCommonData().GetObjectInfo()}) {
      for (const XevxDbObjectInfo::Field& field : info->Fields()) {
        // Number and key are joined without a gap, so field 3000 with the key NAME gives
        // "3000NAME". One comparison then covers numbers, keys and order.
        keys += std::to_wstring(field.id) + field.key.c_str() + L" ";
        // Each label is expected to be the key itself.
        EXPECT_EQ(field.label, field.key);
      }
    }
    EXPECT_EQ(keys,
              L"3000NAME 1500VIEW 1501VSCALE 1502PROFDEEP 1503PROFDEEPKIND 1504PROFNUMBER 1505PROFINPOINTS "
              L"1506PROFUPCOLUMN 1507PROFDOWNCOLUMN ");
  }
};

TEST_F(TemplateStartUp, NamesLoadsAndRegistersInOrder) {
  constexpr XEVTCONTEXT_TYPE kFormwork = kContextFormwork;
  constexpr const char* kObj = "RegisterObj";
  const MapName names[] = {
      {kFormwork, kObj, L"XEVX_OBJ_TEMPLATE_DRAWINGS_DICT", 212},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TEMPLATE_DRAWING", 1500},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TD_ELEMENT_SURROUND", 1501},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TD_GRAPHIC_PRESENTATION", 1502},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TD_PROFILES_VIEWS_PARAMS", 1503},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TD_3D_VIEWS", 1504},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TD_DRAWINGS_LAYOUT", 1505},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TDDL_VIEW", 1506},
      {kFormwork, kObj, L"XEVX_OBJ_DB_TDDL_VIEW_COMMON_DATA", 1507},
      {kFormwork, "RegisterDic", L"TEMPLATE_DRAWINGS", 13},
  };
  std::vector<std::string> expected = TraceLinesOf(names);
  // After the names come the base module, then the classes, and last the servants and services.
  // The class lines are in the order of registration, which differs from the numbers above:
  // XevxTemplateDrawing follows the parts it contains.
  expected.insert(
      expected.end(),
      {"LoadModules", "Load XEVXDbBase.kem", "RegisterClasses", "newGzRxClass XevxDictTemplateDrawing",
       "newGzRxClass XevxTdElementSurround", "newGzRxClass XevxTdGraphicPresentation",
       "newGzRxClass XevxTdProfilesViewsParams", "newGzRxClass XevxTd3dViews", "newGzRxClass XevxTdDrawingsLayout",
       "newGzRxClass XevxTemplateDrawing", "newGzRxClass XevxTddlViews", "newGzRxClass XevxTddlViewCommonData",
       "newGzRxClass XevxTdpvParams", "newGzRxClass XevxTdesData", "newGzRxClass XevxTdgpData", "RegisterClassServants",
       "RegisterServices"});
  // RegisterAttr and RegisterPar are watched as well, although the list of names has no entry for
  // them.
  EXPECT_THAT(TraceOf([] { LoadModule(L"XEVXStyles.kem"); },
                      {"InitializeMaps", "RegisterObj", "RegisterAttr", "RegisterPar", "RegisterDic", "LoadModules",
                       "Load", "RegisterClasses", "newGzRxClass", "RegisterClassServants", "RegisterServices"}),
              testing::ElementsAreArray(expected));
  ExpectInMaps(names);

  // Unloading takes only the steps of the base, which keep the servant.
  EXPECT_THAT(
      TraceOf([] { EXPECT_TRUE(gzrxDynamicLinker()->unloadModule(L"XEVXStyles.kem")); },
              {"UnRegisterServices", "UnRegisterClassServants", "UnRegisterClasses", "UnLoadModules"}),
      testing::ElementsAre("UnRegisterServices", "UnRegisterClassServants", "UnRegisterClasses", "UnLoadModules"));
  // The class must be gone after unloading, so that no record of it outlasts the module's code.
  EXPECT_EQ(ek_class::Find(L"XevxTemplateDrawing"), nullptr);
  EXPECT_NE(stand_in::FindDictionaryServant(13), nullptr);
}

TEST_F(TemplateStartUp, GoesOnWithoutTheService) {
  // Number 2 now leads to a name under which no service is registered, so the lookup during the
  // load finds nothing.
  GetObjectMaps(kContextFormwork)->RegisterSrv(L"***", 2);
  ExpectFieldsButNoServant();
}

TEST_F(TemplateStartUp, GoesOnWithoutARegistrar) {
  // The service is static because its address is handed to the host, which may hold it longer than
  // this function runs.
  static struct : XevxIDbService {
    XevxIServantRegistrar* CreateServantRegistrar(std::int32_t /*kind*/) override { return nullptr; }
  } service;
  // Registering under the name that the maps give for number 2 makes the module find this service,
  // which then returns null instead of a registrar.
  gzrxRegisterService(GetObjectMaps(kContextFormwork)->Num2Srv(2), &service);
  ExpectFieldsButNoServant();
}

}  // namespace
