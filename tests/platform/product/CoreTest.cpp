/*
 * Checks the product's core against a host drawing: the maps between names and numbers, the scopes
 * that switch the context and the working database, and a style document kept in a drawing's
 * dictionary. PlainDoc, with its two kinds of PlainStyle, plays the style document. Adding,
 * choosing and listing styles act on the current kind, so SetCurrentDesc comes first when another
 * kind is meant.
 */
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTKemRoot/XevtStyleDoc.h"
#include "XeVTCore/XevtDbScope.h"
#include "platform/host/PlatformClass.h"
#include "tests/support/HostTest.h"

namespace {

using testing::ElementsAre;

class PlainStyle : public XevtBaseStyle {
  GZ_DECLARE_CLASS(PlainStyle);
  const wchar_t* GetName() const override { return L"PLAIN"; }
};
GZ_DEFINE_CLASS(PlainStyle, XevtBaseStyle);

// Two kinds, numbered as their indices.
class PlainDoc : public XevtStyleDoc {
 public:
  PlainDoc() {
    m_nDictionaryType = 99;
    m_ObjectNames = {L"FIRST", L"SECOND"};
    // The dictionary type and the object names are set first, so that the load finds them in
    // place.
    ReloadDictionary();
  }

  void SetDefaultStyles() override {}
  void SetDefaultStyle(XevtBaseStyle** style, int) override { *style = new PlainStyle; }
  void SetObjectNames() override {}
  void SetCurrentDesc(std::int32_t number) override {
    std::tie(m_nCurrentDesc, m_nCurrentStyle) = std::pair(number, 0);
  }
  void CreateStyle(std::int32_t) override {}
  std::int32_t Num2Desc(int kind) override { return kind; }
  int GetDescCount() override { return 2; }

  // Starts at style index 0, because SetCurrentDesc resets it, and lets GetStyleNext advance until
  // it returns null.
  std::vector<XEVTString> Names(int kind) {
    SetCurrentDesc(kind);
    std::vector<XEVTString> names;
    while (const XevtBaseStyle* style = GetStyleNext()) names.push_back(style->GetUserName());
    return names;
  }
};

using ProductCore = HostTest;

TEST_F(ProductCore, ObjectMapsKeepContextsAndRangesApartAndFollowARenumbering) {
  XEVTObjectMaps& maps = *GetObjectMaps(kContextCommon);
  maps.RegisterObj(L"THING", 77000);
  maps.RegisterAttr(L"TRAIT", 77000);
  // The raw pointer is held across the renumbering below: the text must stay readable even after
  // number 77000 has lost its name.
  const wchar_t* held = maps.Num2Obj(77000).c_str();
  EXPECT_EQ(maps.Num2Att(77000), L"TRAIT");
  EXPECT_EQ(maps.Num2Srv(77000), L"***");
  EXPECT_EQ(GetObjectMaps(kContextSteel)->Obj2Num(L"THING"), XEVTObjectMaps::kNoNumber);

  maps.RegisterObj(L"THING", 77001);
  EXPECT_EQ(maps.Obj2Num(L"THING"), 77001);
  EXPECT_EQ(maps.Num2Obj(77000), L"***");
  EXPECT_STREQ(held, L"THING");
}

TEST_F(ProductCore, ScopesNestAndRestore) {
  GzDbDatabase* other = &NewDrawing();
  const auto state = [] {
    GzDbDatabase *source = nullptr, *destination = nullptr;
    XevtDoubleDbScope::getStat(source, destination);
    return std::tuple(XEVTContext::GetContext(), WorkingDatabase(), source, destination);
  };
  const XEVTContext outer(kContextSteel);
  {
    const XEVTContext inner(kContextFormwork);
    const XevtDbScope working(other);
    const XevtDoubleDbScope copy(&Drawing(), other);
    EXPECT_EQ(state(), std::tuple(kContextFormwork, other, &Drawing(), other));
  }
  // With the inner scopes gone, source and destination both fall back to the working drawing.
  EXPECT_EQ(state(), std::tuple(kContextSteel, &Drawing(), &Drawing(), &Drawing()));
}

TEST_F(ProductCore, AStyleDocumentSavesIntoItsOwnDrawingKindByKind) {
  PlainDoc document;
  const XevtBaseStyle* standard = document.GetStyle();
  EXPECT_TRUE(standard->objectId().isNull());
  document.SetCurrentDesc(1);
  EXPECT_TRUE(document.AddStyle(new PlainStyle, L"Bold"));
  {
    // Another drawing is the working one during the save, yet the style must land in the
    // document's own drawing.
    const XevtDbScope elsewhere(&NewDrawing());
    EXPECT_TRUE(document.SaveToDictionary());
  }
  EXPECT_EQ(standard->database(), &Drawing());
  EXPECT_FALSE(document.AddStyle(new PlainStyle, L"Bold"));
  // The name differs from the stored "Bold" in case alone and is not found. The failed choice
  // leaves no current style.
  EXPECT_FALSE(document.SetCurrentStyl(L"bold"));
  EXPECT_EQ(document.GetStyle(), nullptr);

  SaveAndReload();
  EXPECT_THAT(document.Names(1), testing::IsEmpty()) << "the styles went with their drawing";
  EXPECT_THAT(PlainDoc().Names(0), ElementsAre(L"Standard"));
  EXPECT_THAT(PlainDoc().Names(1), ElementsAre(L"Standard", L"Bold"));
}

}  // namespace
