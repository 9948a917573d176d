/*
 * Stores a drawing-generation style and a template drawing in the working drawing, both under one
 * name, and copies the default axis style into a second, temporary drawing. Each new object is
 * held by a unique_ptr until the drawing takes it over. Every stage is checked at once, so a
 * failure names the stage where it arose.
 */
#include <memory>
#include <tuple>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "XEVTSymbolObj/SymbolNumbers.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDoc.h"
#include "XEVXStyles/XevxDictTemplateDrawing.h"
#include "XEVXStyles/XevxStyleUtil.h"
#include "XEVXStyles/XevxTemplateDrawing.h"
#include "XevrDgStyle/XevrDgUtil.h"
#include "app/Failure.h"
#include "app/sample/Sample.h"
#include "platform/product/SubDictionary.h"

namespace {

constexpr const wchar_t* kName = L"Standard";

void StoreGenerationStyle() {
  auto style = std::make_unique<XevrDgStyle>();
  Require(XevrDgUtil::_protected::InitializeXevrDgStyleByDefaults(style.get()), "fill a drawing-generation style");
  const GzDbObjectId id = XevrDgUtil::AddXevrDgStyle(style.get(), kName);
  Require(!id.isNull(), "store a drawing-generation style");
  // The drawing owns the style from here on, so the pointer must let go without deleting it. Had
  // the store failed, the throw above would have left the style to the pointer, which frees it.
  std::ignore = style.release();
  Require(XevrDgUtil::SetXevrDgDefaultStyle(id) == id, "make a drawing-generation style the default");
}

void StoreTemplateDrawing() {
  const GzDbObjectId id = stand_in::SubDictionary(WorkingDatabase()->namedObjectsDictionaryId(),
                                                  xevx_td::kDicTemplateDrawings.name, XevxDictTemplateDrawing::desc());
  const Opened<GzDbDictionary> templates(id, GzDb::kForWrite);
  // The dictionary is tested before it is dereferenced, since opening it may have failed.
  Require(templates && StoreAt(*templates, kName, std::make_unique<XevxTemplateDrawing>()), "store a template drawing");
}

// Gives the name of the copy.
std::string CopyAxisStyle() {
  XevtSymbolStyleDoc& styles = *DESC_SYMBOL();
  // GetDefaultStyle takes no kind, so the kind has to be made current first.
  styles.SetCurrentDesc(XevtObj::kAxisStyle);
  const XevtBaseStyle* style = styles.GetDefaultStyle();
  // Saving comes before the copy, which finds its source by the style's object id.
  Require(style && styles.SaveToDictionary(), "store the symbol styles");

  GzDbDatabase second;
  // Declared after the second drawing and therefore destroyed before it, so the copy is let go
  // while its database still exists.
  const Opened<XevtBaseStyle> copy(XevxStyleUtil::CopyStyle(style->objectId(), &second), GzDb::kForRead);
  // Comparing the databases rules out that the source itself was handed back.
  Require(copy && copy->database() == &second, "copy a style into a second drawing");
  return ek_text::ToUtf8(copy->GetUserName());
}

}  // namespace

std::string StoreStyles() {
  StoreGenerationStyle();
  StoreTemplateDrawing();
  return "a style for generating drawings and a template drawing stored; the style of axis symbols copied into a "
         "second drawing, where it is named \"" +
         CopyAxisStyle() + '"';
}
