#include "EkCommon/KpfFields.h"
#include "Tessary/GzDbIdMapping.h"
#include "platform/host/PlatformClass.h"
#include "tests/support/HostTest.h"

namespace {

class PairedEntity : public GzDbEntity {
  GZ_DECLARE_CLASS(PairedEntity);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override {
    KpfReader reader(filer, GzDbEntity::kpfInFields(filer));
    reader.SoftPointer(partner);
    return reader.Status();
  }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override {
    KpfWriter writer(filer, GzDbEntity::kpfOutFields(filer));
    writer.SoftPointer(partner);
    return writer.Status();
  }
  Gzad::ErrorStatus subDeepClone(GzDbObject* owner, GzDbObject*& clone, GzDbIdMapping& mapping,
                                 bool isPrimary) const override {
    context = mapping.deepCloneContext();
    return GzDbEntity::subDeepClone(owner, clone, mapping, isPrimary);
  }
  Gzad::ErrorStatus subClose() override {
    if (isNewObject()) partnerAtFirstClose = partner;
    return Gzad::eOk;
  }

  GzDbObjectId partner;
  GzDbObjectId partnerAtFirstClose;
  mutable GzDb::DeepCloneType context = GzDb::kDcCopy;
};
GZ_DEFINE_CLASS(PairedEntity, GzDbEntity);

class DeepClone : public HostTest {
 protected:
  DeepClone() {
    auto dashed = std::make_unique<GzDbLinetypeTableRecord>();
    dashed->setName(L"Dashed");
    dashed->setDashes({2, -1});
    GzDbObjectId linetype;
    Opened<GzDbLinetypeTable>(Drawing().symbolTableId(GzDbLinetypeTable::desc()), GzDb::kForWrite)
        ->add(linetype, dashed.get());
    dashed.release()->close();

    const Opened<PairedEntity> first(first_, GzDb::kForWrite);
    first->partner = second_;
    first->setDatabaseDefaults();
    first->setLinetype(linetype);
  }

  static Opened<PairedEntity> Entity(GzDbObjectId id) { return {id, GzDb::kForRead}; }

  const GzDbObjectId first_ = Append(std::make_unique<PairedEntity>());
  const GzDbObjectId second_ = Append(std::make_unique<PairedEntity>());
};

TEST_F(DeepClone, ClonesThatGoTogetherPointAtEachOther) {
  GzDbIdMapping both(GzDb::kDcExplode);
  ASSERT_EQ(gzdbDeepCloneObjects({first_, second_}, Drawing().modelSpaceId(), both), Gzad::eOk);
  EXPECT_FALSE(both.cloneOf(second_).isNull());
  EXPECT_EQ(Entity(both.cloneOf(first_))->partnerAtFirstClose, both.cloneOf(second_));
  EXPECT_EQ(Entity(first_)->context, GzDb::kDcExplode);

  GzDbIdMapping alone;
  ASSERT_EQ(gzdbDeepCloneObjects({first_}, Drawing().modelSpaceId(), alone), Gzad::eOk);
  EXPECT_EQ(Entity(alone.cloneOf(first_))->partner, second_);
}

TEST_F(DeepClone, NothingInAnotherDrawingPointsBack) {
  const GzDbDatabase& other = NewDrawing();
  GzDbIdMapping mapping;
  ASSERT_EQ(gzdbDeepCloneObjects({first_}, other.modelSpaceId(), mapping), Gzad::eOk);
  const auto clone = Entity(mapping.cloneOf(first_));
  EXPECT_TRUE(clone->partner.isNull());
  EXPECT_EQ(clone->layerId(), other.defaultLayerId());
  ASSERT_EQ(clone->linetypeId(), FindRecord<GzDbLinetypeTable>(&other, L"Dashed"));
  EXPECT_THAT(Opened<GzDbLinetypeTableRecord>(clone->linetypeId(), GzDb::kForRead)->dashes(),
              testing::ElementsAre(2, -1));
}

TEST_F(DeepClone, EveryFailureIsReported) {
  bool failed = true;
  for (int n = 1; failed; ++n) {
    const GzDbDatabase& other = NewDrawing();
    GzDbIdMapping mapping;
    probes::FailNth(probes::kAnyCall, n);
    const Gzad::ErrorStatus status = gzdbDeepCloneObjects({first_, second_}, other.modelSpaceId(), mapping);
    failed = probes::StopFailing();
    EXPECT_EQ(status != Gzad::eOk, failed) << "call " << n;
  }
}

}  // namespace
