/*
 * Tests the scopes that borrow the data root and the drawing context, and the lookup of numbered
 * services. A scope returns its loan on Reset, and when its service is no longer registered it
 * just drops the pointer.
 */
#include "EkCommon/ServiceLookup.h"
#include "XEVRKemDbEdit/framework/EkScopes.h"
#include "XEVRKemDbEditRoot/EkServices.h"
#include "tests/_Xevr/XEVRKemDbEdit/EditingTest.h"

namespace {

using Scopes = EditingTest;

TEST_F(Scopes, GiveBackOnceAndForgetWhenTheServiceIsGone) {
  EkDataRootScope root;
  EkDrawingContextScope context;
  EXPECT_EQ(probes::Borrowed(), 2);
  // The second Reset must not return the loan again, or the count would fall from 2 to 0 instead
  // of 1.
  for (int again = 0; again < 2; ++again) context.Reset();
  EXPECT_FALSE(context.IsValid());
  EXPECT_EQ(probes::Borrowed(), 1);

  EkIDataRoot* borrowed = root.Get();
  EkIDbService* service = GetDbService();
  gzrxUnregisterService(GetServiceName(3));
  root.Reset();
  EXPECT_EQ(root.Get(), nullptr);
  EXPECT_EQ(EkDataRootScope().Get(), nullptr);
  EXPECT_FALSE(EkDrawingContextScope().IsValid());
  // The scope could not return this loan without the registered service, so the test does it
  // through the pointers kept earlier.
  service->GetDocument()->ReleaseDataRoot(borrowed);
}

TEST_F(Scopes, ANumberedServiceNeedsANameARegistrationAndAnEntry) {
  const XEVTString name = GetServiceName(16);
  auto* service = GetService<EkITableService>(name);
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(GetService<EkIValidatorService>(name), nullptr);

  gzrxRegisterService(L"***", service);
  EXPECT_EQ(GetService<EkITableService>(GetServiceName(99)), nullptr);

  GzRxDictionary* entries = GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kServiceDictionary));
  entries->remove(name);
  EXPECT_EQ(GetService<EkITableService>(name), nullptr);

  // The reverse of the case before: the entry is back but the registration is gone, and each alone
  // is too little.
  gzrxUnregisterService(name);
  entries->put(name, service);
  EXPECT_EQ(GetService<EkITableService>(name), nullptr);
}

}  // namespace
