#include "XEVTOpt/Language.h"

#include <algorithm>
#include <vector>

#include "XEVTAppSet/XEVTContext.h"
#include "XEVTDB/EkDbIterators.h"
#include "XEVTOpt/Applications.h"
#include "XEVTOpt/OptionSets.h"

namespace {

constexpr struct {
  Application source;
  Application targets[3];
} kPropagations[] = {
    {kCommon, {kSteel, kFormwork, kReinforcement}},
    {kReinforcement, {kSteel, kFormwork, kCommon}},
    {kSteel, {kReinforcement, kFormwork, kCommon}},
    {kFormwork, {kReinforcement, kSteel, kCommon}},
};

void SaveLanguage(const Application& application, std::int32_t language) {
  const XEVTContext scope(application.context);
  XEVTUsrOpt* const options = OPT();
  if (!options) return;
  options->SetParameterValue(application.LanguageAttribute(), application.LanguageParameter(), kTypeLong,
                             {.integer = language}, sizeof(language));
  options->SaveProfile(nullptr);
}

}  // namespace

void PropagateLanguage(std::int32_t parameter, std::int32_t language) {
  for (const auto& [source, targets] : kPropagations) {
    if (source.languageNumber != parameter) continue;
    for (const Application& target : targets) SaveLanguage(target, language);
  }
}

std::int32_t LanguageOfLocale(std::uint64_t locale) {
  static const struct {
    std::int32_t number;
    std::vector<std::uint64_t> locales;
  } kLanguages[] = {
      {49, {0x407, 0x807, 0xC07, 0x1007, 0x1407}},
      {33, {0x40C, 0x80C, 0xC0C, 0x100C, 0x140C}},
      {39, {0x410, 0x810}},
      {48, {0x415}},
      {40, {0x418, 0x818}},
      {70, {0x419, 0x422, 0x819}},
      {34,
       {0x80A, 0xC0A, 0x100A, 0x140A, 0x180A, 0x1C0A, 0x200A, 0x240A, 0x280A, 0x2C0A, 0x300A, 0x340A, 0x380A, 0x3C0A,
        0x400A, 0x440A, 0x480A, 0x4C0A, 0x500A}},
  };
  for (const auto& language : kLanguages) {
    if (std::ranges::find(language.locales, locale) != language.locales.end()) return language.number;
  }
  return 1;
}
