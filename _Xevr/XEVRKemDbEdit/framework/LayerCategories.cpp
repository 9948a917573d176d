#include "XEVRKemDbEdit/framework/LayerCategories.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

struct LayerGroup {
  std::wstring_view category;
  std::initializer_list<std::wstring_view> typeNames;
};

const LayerGroup kLayerGroups[] = {
    {L"XEVT_CONTOUR",
     {L"XEVR_EN_NET_AREA", L"XEVR_EN_SUPPORT_INTERMEDIATE", L"XEVR_EN_SUPPORT_TERMINAL", L"XEVR_EN_RADIAL_AREA",
      L"XEVR_EN_RADIAL_SUPPORT"}},
    {L"XEVR_BAR",
     {L"XEVR_EN_BAR", L"XEVR_EN_BARSPIRAL", L"XEVR_EN_BARSPRING_SIDE", L"XEVR_EN_BARSPRING_TOP",
      L"XEVR_EN_DBBARSPRING_SIDE", L"XEVR_EN_DBBARSPRING_TOP", L"XEVR_EN_BARCHAIR_U", L"XEVR_EN_BARCHAIR_L",
      L"XEVR_EN_BARARC", L"XEVR_EN_BARLAP"}},
    {L"XEVR_BAR_DISTR",
     {L"XEVR_EN_VARLINECAQUOT", L"XEVR_EN_CONSTLINECAQUOT", L"XEVR_EN_VARLINEMODULE", L"XEVR_EN_CONSTLINEMODULE",
      L"XEVR_EN_VARLINEZONE", L"XEVR_EN_CONSTLINEZONE", L"XEVR_EN_VARLINECAQUOT_MULT", L"XEVR_EN_CONSTLINECAQUOT_MULT",
      L"XEVR_EN_VARLINEMODULE_MULT", L"XEVR_EN_CONSTLINEMODULE_MULT", L"XEVR_EN_VARLINEZONE_MULT",
      L"XEVR_EN_CONSTLINEZONE_MULT"}},
    {L"XEVR_BAR_SURFACE_DISTR",
     {L"XEVR_EN_SURFACE", L"XEVR_EN_SURFACEFAN", L"XEVR_EN_RADIALSURFACE_RADIAL", L"XEVR_EN_RADIALSURFACE_CIRCLE"}},
    {L"XEVR_NET_SURFACE_DISTR", {L"XEVR_EN_NET", L"XEVR_EN_NET_DISTRIBUTION"}},
    {L"XEVR_BAR_PULL", {L"XEVR_EN_BARPULL", L"XEVR_EN_SURFACEPULL"}},
    {L"XEVR_BAR_DESC", {L"XEVR_OBJ_ENT_BARSHAPEDESC"}},
    {L"XEVR_BAR_DISTR_DESC",
     {L"XEVR_OBJ_ENT_BARDDESC", L"XEVR_OBJ_ENT_BARPROJDDESC", L"XEVR_OBJ_ENT_SURFACE_DESC", L"XEVR_OBJ_ENT_POLAR_DESC",
      L"XEVR_OBJ_ENT_RADIAL_DESC", L"XEVR_OBJ_ENT_POLYLINE_DESC"}},
    {L"XEVR_TABLE", {L"XEVRTABLEDRAWENTITY"}},
    {L"XEVR_POINT", {L"XEVR_END_POINTFREE", L"XEVR_END_POINTREGULAR"}},
    {L"XEVR_NETSIDE", {L"XEVR_EN_NETSIDE", L"XEVR_OBJ_ENT_NETSIDE_DVARLINE", L"XEVR_OBJ_ENT_NETSIDE_DCONSTLINE"}},
    {L"XEVR_NETSIDE_DESC", {L"XEVR_OBJ_ENT_NETSIDE_DESC"}},
    {L"XEVR_NETSIDE_PULL", {L"XEVR_EN_NETSIDE_PULL"}},
    {L"FORMWORK", {L"XEVR_OBJ_EN_ELSECTION", L"XEVR_OBJ_EN_ELVIEW"}},
    {L"SYMBOLS", {L"XEVR_OBJ_EN_ELSECTIONMARK"}},
};

constexpr std::wstring_view kOtherCategory = L"XEVT_REINFORCEMENT";

}  // namespace

XEVTString GetLayerCategoryName(const XEVTString& typeName) {
  for (const LayerGroup& group : kLayerGroups) {
    if (std::ranges::find(group.typeNames, typeName.View()) != group.typeNames.end()) return group.category;
  }
  return kOtherCategory;
}

const wchar_t* ToWideName(std::int32_t /*number*/, const char* name) {
  // Longer than any name of the module, so that the text stays where it is.
  static std::wstring text(64, L' ');
  text.resize(std::strlen(name));
  std::copy_n(name, text.size(), text.begin());
  return text.c_str();
}
