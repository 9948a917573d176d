#include "platform/host/Host.h"
#include "platform/product/options/OptionDescriptors.h"

// The options of the product's four applications. One name to a number holds within each application.
namespace {

// clang-format off
std::vector<EkDbAttributeDescriptor> SteelOptions() {
  return {
      {2, L"XEVS_INTERNATIONAL", {
          {5, L"XEVS_LANG", kTypeLong, L"1"},
          {8299, L"XEVS_DRAW", kTypeText, L""},
          {8300, L"XEVS_STRUCT", kTypeText, L""},
      }},
      {770, L"XEVS_DISPLAY", {
          {8301, L"XEVS_FRAME", kTypeFlag, L"0"},
          {8302, L"XEVS_CONNECT", kTypeFlag, L"0"},
          {8303, L"XEVS_BOLTS", kTypeFlag, L"0"},
          {8304, L"XEVS_WELDS", kTypeFlag, L"0"},
          {8305, L"XEVS_MATCH", kTypeFlag, L"0"},
          {8306, L"XEVS_FRONT", kTypeText, L"0"},
          {8307, L"XEVS_BEHIND", kTypeText, L"0"},
          {8529, L"XEVS_COLMACH", kTypeLong, L"0"},
          {8706, L"XEVS_DISPLAY_8706", kTypeLong, L"0"},
          {8708, L"XEVS_DISPLAY_8708", kTypeFlag, L"0"},
          {8759, L"XEVS_DISPLAY_8759", kTypeFlag, L"0"},
          {8766, L"XEVS_DISPLAY_8766", kTypeFlag, L"0"},
          {8792, L"XEVS_DISPLAY_8792", kTypeFlag, L"0"},
      }},
      {771, L"XEVS_PROFILES", {
          {8308, L"XEVS_DISP", kTypeLong, L"0"},
          {8309, L"XEVS_BOUND", kTypeFlag, L"0"},
          {8310, L"XEVS_LOC", kTypeFlag, L"0"},
          {8311, L"XEVS_CENTER", kTypeFlag, L"0"},
          {8312, L"XEVS_INSERT", kTypeFlag, L"0"},
      }},
      {772, L"XEVS_PLATES", {
          {8309, L"XEVS_BOUND", kTypeFlag, L"0"},
          {8310, L"XEVS_LOC", kTypeFlag, L"0"},
          {8313, L"XEVS_MIDDLE", kTypeFlag, L"0"},
          {8312, L"XEVS_INSERT", kTypeFlag, L"0"},
      }},
      {773, L"XEVS_FRAMES", {
          {8314, L"XEVS_LINE", kTypeText, L""},
          {8315, L"XEVS_SHAPE", kTypeFlag, L"0"},
          {8316, L"XEVS_LABEL", kTypeFlag, L"0"},
          {8317, L"XEVS_TEXTSTYLE", kTypeText, L""},
          {8318, L"XEVS_UCS", kTypeFlag, L"0"},
      }},
      {774, L"XEVS_CONNECT", {
          {8319, L"XEVS_SPHERESIZE", kTypeText, L"0"},
          {8320, L"XEVS_SPHEREMOD", kTypeLong, L"0"},
          {8321, L"XEVS_COORD", kTypeFlag, L"0"},
          {8760, L"XEVS_CONNECT_8760", kTypeLong, L"0"},
          {8761, L"XEVS_CONNECT_8761", kTypeText, L"0"},
          {8762, L"XEVS_CONNECT_8762", kTypeLong, L"0"},
          {8767, L"XEVS_CONNECT_8767", kTypeLong, L"0"},
          {8768, L"XEVS_CONNECT_8768", kTypeText, L"0"},
          {8769, L"XEVS_CONNECT_8769", kTypeLong, L"0"},
          {8789, L"XEVS_CONNECT_8789", kTypeLong, L"0"},
          {8790, L"XEVS_CONNECT_8790", kTypeText, L"0"},
          {8791, L"XEVS_CONNECT_8791", kTypeLong, L"0"},
      }},
      {775, L"XEVS_BOLTWELD", {
          {8322, L"XEVS_BOLTDISP", kTypeLong, L"0"},
          {8323, L"XEVS_WELDDISP", kTypeLong, L"0"},
          {8714, L"XEVS_MARKSHOW", kTypeFlag, L"0"},
          {8715, L"XEVS_MARKREL", kTypeLong, L"0"},
          {8716, L"XEVS_MARKSIZE", kTypeText, L"0"},
      }},
      {776, L"XEVS_ENVIRONMENT", {
          {8324, L"XEVS_DIALOG", kTypeFlag, L"0"},
          {8325, L"XEVS_INSPECTOR", kTypeFlag, L"0"},
      }},
  };
}
// clang-format on

void DescribeProductOptions() {
  using stand_in::DescribeOptions;
  DescribeOptions(kContextReinforcement, L"XEVR_OBJ_OPTIONS",
                  {{9001, L"XEVR_INTERNATIONAL", {{154, L"XEVR_LANG", kTypeLong, L"1"}}}});
  DescribeOptions(kContextSteel, L"XEVS_OBJ_OPTIONS", SteelOptions());
  DescribeOptions(kContextCommon, L"XEVT_OBJ_OPTIONS",
                  {{9001, L"XEVT_INTERNATIONAL", {{1005, L"XEVT_LANG", kTypeLong, L"1"}}}});
  DescribeOptions(kContextFormwork, L"XEVX_OBJ_OPTIONS",
                  {{9001, L"XEVX_INTERNATIONAL", {{100, L"XEVX_LANG", kTypeLong, L"1"}}},
                   {9002, L"XEVX_GENERAL", {{9003, L"XEVX_XEVR_HMR", kTypeText, L""}}}});
}

const stand_in::Component kComponent(DescribeProductOptions, nullptr);

}  // namespace
