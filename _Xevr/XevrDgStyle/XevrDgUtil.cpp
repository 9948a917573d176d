/*
 * Finds, adds and edits drawing styles by way of a styles dictionary that lies below a root
 * dictionary in the database. Lookups create nothing, while adding a style creates both
 * dictionaries when they are missing. The functions that take a style's identity open it, then
 * copy one part or position out or in, and answer false if it does not open.
 */
#include "XevrDgStyle/XevrDgUtil.h"

#include <algorithm>

#include "EkCommon/Opened.h"
#include "XEVTKemRoot/XevtDgStyleDict.h"
#include "XEVTKemRoot/XevtDgUtil.h"

namespace XevrDgUtil {
namespace {

namespace shared = XevtDgUtil::_protected;

constexpr const wchar_t* kDictionaryName = XevtDgStyleDict::XevrDgStyleDictName;

}  // namespace

GzDbObjectId GetOrCreateXevrDgStylesDict(GzDbDatabase* database) {
  // The root must exist first, since the styles dictionary is looked up and created inside it.
  const GzDbObjectId root = XevtDgUtil::GetOrCreateRootDgDict(OrWorkingDatabase(database));
  if (root.isNull()) return {};
  const GzDbObjectId styles = shared::GetXevRSXDgStylesDict(kDictionaryName, root);
  return styles.isNull() ? shared::CreateXevRSXDgStylesDict(kDictionaryName, root) : styles;
}

GzDbObjectId GetXevrDgDefaultStyle(GzDbDatabase* database) {
  const GzDbObjectId root = shared::GetRootDgDict(OrWorkingDatabase(database));
  const Opened<XevtDgStyleDict> styles(shared::GetXevRSXDgStylesDict(kDictionaryName, root), GzDb::kForRead);
  return styles ? styles->GetDefaultDgStyleId() : GzDbObjectId();
}

GzDbObjectId SetXevrDgDefaultStyle(const GzDbObjectId& style) {
  return shared::SetXevRSXDgDefaultStyle(WorkingDatabase(), kDictionaryName, style);
}

GzDbObjectId AddXevrDgStyle(XevrDgStyle* style, const wchar_t* name) {
  // The null database stands for the working one, so a style is added there whatever drawing the
  // caller has in mind.
  return XevtDgStyleDict::Add(GetOrCreateXevrDgStylesDict(nullptr), style, name);
}

bool GetXevrDgStyles(std::vector<GzDbObjectId>* ids, std::vector<XEVTString>* names, GzDbDatabase* database) {
  return shared::GetXevRSXDgStyles(OrWorkingDatabase(database), kDictionaryName, ids, names);
}

bool GetCDDLDataFromXevrDgStyleId(GzDbObjectId style, XevrDgEnums::ElementType type, XevrDgStyleDataDL::eAlign position,
                                  XevrDgStyleCommonDataDL& out) {
  const Opened<XevrDgStyle> opened(style, GzDb::kForRead);
  // The layout is null both when the style did not open and when it has no such element type, so
  // one test covers both.
  const XevrDgStyleDataDL* layout = opened ? opened->GetDrawingLayoutStyle().GetDLDataForElement(type) : nullptr;
  if (!layout) return false;
  // An unknown position still succeeds and gives the data of the first one.
  out = layout->GetCDDLDataForAlign(position);
  return true;
}

bool GetAdjoiningElementsStyleFromXevrDgStyleId(GzDbObjectId style, XevrDgStyleAdjoiningElements& out) {
  const Opened<XevrDgStyle> opened(style, GzDb::kForRead);
  if (!opened) return false;
  out = opened->GetAdjoiningElementsStyle();
  return true;
}

bool SetAdjoiningElementsStyleFromXevrDgStyleId(GzDbObjectId style, const XevrDgStyleAdjoiningElements& in) {
  const Opened<XevrDgStyle> opened(style, GzDb::kForWrite);
  if (!opened) return false;
  // Write access is needed even to reach the part, because AdjoiningElementsStyle() asserts it.
  // The whole part is replaced, for all element types at once.
  opened->AdjoiningElementsStyle() = in;
  return true;
}

XevrDgEnums::ElementType GetDgObjType(XevtElement::Type type) {
  // The two enumerations are matched by number, so their values must stay in step. A number that
  // kWallFirst does not list gives kUnknown.
  const auto same = static_cast<XevrDgEnums::ElementType>(type);
  return std::ranges::count(XevrDgEnums::kWallFirst, same) > 0 ? same : XevrDgEnums::kUnknown;
}

}  // namespace XevrDgUtil
