#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

#include "XEVRKemDbEdit/framework/EkCreatorBase.h"
#include "XEVRReinf/XevrClasses.h"

// Builds a description set: its tablets, the description that lists them, the description's entity and an ear.
// They are written as tablets (last first), ear, description, entity. The tablets' own links are left to the library.
class EkTabletCreator : public EkCreatorBase {
 public:
  // As many as a description can list.
  static constexpr std::int32_t kMaxCount = INT16_MAX;

  // Builds nothing while the count is 0.
  void MakeNew() override;
  // Null also when the written description cannot be reopened to take its links.
  GzDbObjectId AppendToDatabase() override;
  void Reset() override;

  // The pending description, or null.
  XevrReCompoundTablet* GetNewDescription() const { return static_cast<XevrReCompoundTablet*>(GetObject()); }

 protected:
  // Deletes what is pending. Outside 0 to kMaxCount it throws std::bad_array_new_length, and nothing changes.
  void SetCount(std::int32_t count);

  // The description is written, open for write, and names its tablets and its ear by identity.
  virtual void OnLinked(XevrReCompoundTablet& /*description*/) {}

 private:
  struct OneTablet final : EkTObjectCreator<XevrReBarTablet> {};

  std::int16_t Count() const { return static_cast<std::int16_t>(m_TabletCreators.size()); }
  // Their identities in the order of the list; none when a write fails.
  std::vector<GzDbObjectId> AppendTablets();
  bool LinkDescription(GzDbObjectId id, std::span<const GzDbObjectId> tablets, GzDbObjectId ear);

  std::vector<OneTablet> m_TabletCreators;
};

// For sets of N tablets. The written description is told that it was accepted.
template <std::int32_t N, std::same_as<XevrReBarTablet> Tablet, std::derived_from<XevrReCompoundTablet> ReDesc,
          class EnDesc, class Ear>
class EkTTabletCreator final : public EkTCreator<EkTabletCreator, void, ReDesc, EnDesc, Ear> {
 public:
  EkTTabletCreator() { this->SetCount(N); }

 private:
  void OnLinked(XevrReCompoundTablet& description) override { description.OnAccepted(); }
};

// For sets of as many tablets as SetCount names.
template <std::same_as<XevrReBarTablet> Tablet, std::derived_from<XevrReCompoundTablet> ReDesc, class EnDesc, class Ear>
class EkTMultiTabletCreator final : public EkTCreator<EkTabletCreator, void, ReDesc, EnDesc, Ear> {
 public:
  using EkTabletCreator::SetCount;
};
