/*
 * Checks what happens to a template drawing when its parts are looked up by attribute number,
 * scaled and copied. The copy tests share a fixture that fills a source in one drawing and gives a
 * second drawing only some of the styles and line types the source uses. A copy into the second
 * drawing has to find these by name there or end up with null. IdsOf reads the identities back
 * from the filed data, and MappedIds holds what the second drawing should yield. The database
 * scopes decide which drawing an object that is not stored counts as part of.
 */
#include <algorithm>

#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XEVXStyles/XevxStyleUtil.h"
#include "XeVTCore/XevtDbScope.h"
#include "tests/_Xevx/XEVXStyles/TemplateTest.h"

namespace {

using testing::ElementsAre;

TEST_F(TemplateTest, AttributeNumbersLeadToThePartsSlotsAndViews) {
  XevxTemplateDrawing drawing;
  EXPECT_STREQ(At(drawing, {1500}).GetName(), L"XEVX_OBJ_DB_TD_ELEMENT_SURROUND");
  EXPECT_STREQ(At(drawing, {1503}).GetName(), L"XEVX_OBJ_DB_TD_3D_VIEWS");
  auto& layout = At<XevxTdDrawingsLayout>(drawing, {1504});
  // The attributes are listed in slot order, which is not number order: slot 0 answers to 1508 and
  // slot 2 to 1505. Within a slot, 1515 to 1518 lead to its four views.
  for (int slot = 0; const int attribute : {1508, 1506, 1505, 1510, 1511, 1507, 1509, 1512, 1514, 1513, 1519, 1520}) {
    XevxTddlViews& set = layout.slots[slot++];
    EXPECT_EQ(layout.GetViewByAttribute(attribute), &set);
    for (int view = 0; view < 4; ++view) EXPECT_EQ(&At(layout, {attribute, 1515 + view}), &set.views[view]);
  }
  // 1515 numbers a view inside a slot, so the layout itself must not answer to it.
  EXPECT_EQ(layout.GetViewByAttribute(1515), nullptr);
  EXPECT_EQ(layout.GetAttribute(1515, kNoIndex), nullptr);
}

TEST_F(TemplateTest, ScalingLeavesTheProfilesAndTheViewScales) {
  XevxTemplateDrawing drawing;
  EkIData& view = At(drawing, {1504, 1520, 1518});
  EXPECT_TRUE(view.SetValue(3000, 1502, 1.5));
  auto& reals = At<XevxTdElementSurround>(drawing, {1500}).slots[11].reals;
  reals[0] = 5, reals[3] = 7;

  EXPECT_TRUE(drawing.ScaleObject(2, false));
  // All four reals double: the 5 and 7 set above become 10 and 14, the default 2 becomes 4 and the
  // default 0 stays 0.
  EXPECT_THAT(reals, ElementsAre(10, 0, 4, 14));
  EXPECT_EQ(At<XevxTdGraphicPresentation>(drawing, {1501}).record.real5, 2);
  EXPECT_EQ(FieldOf<double>(view, 1502), 3);
  // Of the view's fields, 1502 doubles from 1.5 to 3 while the scale in 1501 keeps its default of
  // 50.
  EXPECT_EQ(FieldOf<int>(view, 1501), 50);
  EXPECT_EQ(Written(At<XevxTdProfilesViewsParams>(drawing, {1502})), Written(XevxTdProfilesViewsParams()));
}

// A template drawing in Drawing(), and a second drawing that has some of the styles and line types that it uses.
class TemplateCopy : public TemplateTest {
 protected:
  // The values set here differ from the defaults, so a copy that loses one of them is noticed.
  TemplateCopy() : other_(NewDrawing()), source_(Stored(Drawing(), L"Source")) {
    EXPECT_TRUE(At(*source_, {1504, 1519, 1517}).SetValue(3000, 1507, 1));
    At<XevxTdElementSurround>(*source_, {1500}).slots[4].reals[1] = 8;
    auto& slots = Profiles(*source_);
    slots[0].sectionStyle = AddSectionStyle(Drawing(), L"Shared");
    slots[1].sectionStyle = AddSectionStyle(Drawing(), L"Capitals");
    // This is a valid identity that names no section style, so a copy into another drawing must
    // turn it into null.
    slots[2].sectionStyle = Drawing().modelSpaceId();
    slots[0].text3 = L"kept";
    const GzDbObjectId dashed = AddLinetype(Drawing(), L"Dashed");
    for (XevxTdgpLine* line : Presentation(*source_).Lines()) line->linetype = dashed;
    // This has to follow the loop, which gives every line the dashed type. Dotted is not added to
    // the second drawing, so line2 is the one line whose type cannot be found there.
    Presentation(*source_).line2.linetype = AddLinetype(Drawing(), L"Dotted");

    // It differs from the source's Capitals in case only and must not be taken for it.
    AddSectionStyle(other_, L"CAPITALS");
    otherStyle_ = AddSectionStyle(other_, L"Shared");
    otherDashed_ = AddLinetype(other_, L"Dashed");
  }

  static Opened<XevxTemplateDrawing> Stored(GzDbDatabase& drawing, const wchar_t* name) {
    // The name serves both as the key in the root dictionary and as the value of the drawing's own
    // field 3000.
    const Opened<GzDbDictionary> root(drawing.namedObjectsDictionaryId(), GzDb::kForWrite);
    Opened<XevxTemplateDrawing> stored = StoreAt(*root, name, std::make_unique<XevxTemplateDrawing>());
    EXPECT_TRUE(stored->SetValue(3000, name, kNoIndex));
    return stored;
  }

  static void AddUnsavedSectionStyle(GzDbDatabase& drawing, const wchar_t* name) {
    // The style document is used for this drawing only while the scope lasts.
    const XevtDbScope scope(&drawing);
    XevtStyleDoc* document = DESC_SYMBOL();
    document->SetCurrentDesc(4002);
    XevtBaseStyle* style = nullptr;
    document->SetDefaultStyle(&style, document->GetCurrentDesc());
    EXPECT_TRUE(document->AddStyle(style, name));
  }

  static GzDbObjectId AddSectionStyle(GzDbDatabase& drawing, const wchar_t* name) {
    AddUnsavedSectionStyle(drawing, name);
    const XevtDbScope scope(&drawing);
    // Saving gives the style its identity, and making it current lets GetStyle return it below.
    // Without the second step, GetStyle could yield another style.
    EXPECT_TRUE(DESC_SYMBOL()->SaveToDictionary() && DESC_SYMBOL()->SetCurrentStyl(name));
    return DESC_SYMBOL()->GetStyle()->objectId();
  }

  static GzDbObjectId AddLinetype(GzDbDatabase& drawing, const wchar_t* name) {
    const Opened<GzDbLinetypeTableRecord> record(new GzDbLinetypeTableRecord);
    record->setName(name);
    const Opened<GzDbLinetypeTable> table(drawing.symbolTableId(GzDbLinetypeTable::desc()), GzDb::kForWrite);
    GzDbObjectId id;
    EXPECT_EQ(table->add(id, record.Get()), Gzad::eOk);
    return id;
  }

  static std::array<XevxTdpvParams, 12>& Profiles(EkIData& drawing) {
    return At<XevxTdProfilesViewsParams>(drawing, {1502}).slots;
  }
  static XevxTdgpData& Presentation(EkIData& drawing) { return At<XevxTdGraphicPresentation>(drawing, {1501}).record; }

  // Every identity that the template drawing files: five line types, then the section styles.
  static std::vector<GzDbObjectId> IdsOf(const XevxTemplateDrawing& drawing) {
    std::vector<GzDbObjectId> ids;
    // Going through the filed stream keeps the order of filing, so a result can be compared place
    // by place.
    for (const StreamItem& item : Written(drawing)) {
      if (const auto* pointer = std::get_if<HardPointer>(&item)) ids.push_back(pointer->id);
    }
    return ids;
  }

  std::vector<GzDbObjectId> MappedIds() const {
    // The second line type is null because Dotted is missing in the other drawing. The sixth entry
    // is section slot 0 with Shared, the only style found there; resizing to 5 + 12 entries leaves
    // the other eleven slots null.
    std::vector<GzDbObjectId> ids = {otherDashed_, {}, otherDashed_, otherDashed_, otherDashed_, otherStyle_};
    ids.resize(5 + 12);
    return ids;
  }

  GzDbDatabase& other_;
  Opened<XevxTemplateDrawing> source_;
  GzDbObjectId otherStyle_;
  GzDbObjectId otherDashed_;
};

TEST_F(TemplateCopy, AnotherDrawingGetsItsOwnIdentitiesOrNull) {
  // The source's slots without a style must not be taken for this one, which has no identity yet.
  AddUnsavedSectionStyle(Drawing(), L"Unsaved");
  // With a saved style of that name here, such a mistake would show as an identity where null is
  // expected.
  AddSectionStyle(other_, L"Unsaved");

  const auto target = Stored(other_, L"Target");
  target->CopyTemplateDrawing(source_.Get());
  EXPECT_EQ(IdsOf(*target), MappedIds());
  EXPECT_EQ(NameOf(*target), L"Target");
  EXPECT_EQ(Profiles(*target)[0].text3, L"kept");
  // The copy may switch databases on its way but has to restore the working one.
  EXPECT_EQ(WorkingDatabase(), &Drawing());
}

TEST_F(TemplateCopy, WithinADrawingOnlyTheNameDiffers) {
  const auto target = Stored(Drawing(), L"Target");
  target->CopyTemplateDrawing(source_.Get());
  // Copying from null or from the object itself must leave everything as it is.
  target->CopyTemplateDrawing(nullptr);
  target->CopyTemplateDrawing(target.Get());
  EXPECT_EQ(NameOf(*target), L"Target");
  // With the names made equal, the complete filed data can be compared.
  target->SetValue(3000, L"Source", kNoIndex);
  EXPECT_EQ(Written(*target), Written(*source_));
}

TEST_F(TemplateCopy, TheTargetMustBeOpenForWrite) {
  const GzDbObjectId target = Stored(Drawing(), L"Target")->objectId();
  Opened<XevxTemplateDrawing>(target, GzDb::kForRead)->CopyTemplateDrawing(source_.Get());
  EXPECT_EQ(probes::TakeMisuse().size(), 1U);
}

TEST_F(TemplateCopy, WhatIsNotStoredCountsAsInTheWorkingDatabase) {
  XevxTemplateDrawing loose;
  loose.CopyTemplateDrawing(source_.Get());
  // The loose drawing counts as part of the working database, which is also the source's, so no
  // identity is mapped.
  EXPECT_EQ(IdsOf(loose), IdsOf(*source_));
  const auto target = Stored(other_, L"Target");
  target->CopyTemplateDrawing(&loose);
  EXPECT_EQ(IdsOf(*target), MappedIds());

  // Without a working database there is nowhere to look up a name, so all 17 identities become
  // null.
  const XevtDbScope noDrawing(nullptr);
  loose.CopyTemplateDrawing(source_.Get());
  EXPECT_EQ(IdsOf(loose), std::vector<GzDbObjectId>(5 + 12));
}

TEST_F(TemplateCopy, AssignmentMapsOnlySectionStylesAndConstructionNothing) {
  XevxTemplateDrawing assigned;
  assigned = *source_;
  EXPECT_EQ(Written(assigned), Written(*source_));

  // From here on a copy from the first drawing to the second is under way. Construction still
  // takes the identities as they are, while assignment maps the section styles.
  const XevtDoubleDbScope copy(&Drawing(), &other_);
  const XevxTemplateDrawing constructed(*source_);
  EXPECT_EQ(Written(constructed), Written(*source_));
  EXPECT_TRUE(constructed.objectId().isNull());

  assigned = *source_;
  std::vector<GzDbObjectId> expected = MappedIds();
  // The five line types stay those of the source. The temporary vector lives until the end of the
  // statement, so its iterator is valid throughout the copy.
  std::copy_n(IdsOf(*source_).begin(), 5, expected.begin());
  EXPECT_EQ(IdsOf(assigned), expected);
}

TEST_F(TemplateCopy, CopyStyleCopiesSymbolStylesOnly) {
  const GzDbObjectId copy = XevxStyleUtil::CopyStyle(AddSectionStyle(Drawing(), L"New"), &other_);
  EXPECT_EQ(copy.database(), &other_);
  const Opened<XevtBaseStyle> style(copy, GzDb::kForRead);
  ASSERT_TRUE(style);
  EXPECT_EQ(style->GetUserName(), L"New");

  const Opened<GzDbDictionary> root(other_.namedObjectsDictionaryId(), GzDb::kForWrite);
  // A template drawing is not a symbol style, so the result is a null identity, as it is for a
  // null source below.
  EXPECT_TRUE(XevxStyleUtil::CopyStyle(source_.Get(), root.Get()).isNull());
  EXPECT_TRUE(XevxStyleUtil::CopyStyle(GzDbObjectId(), &other_).isNull());
}

}  // namespace
