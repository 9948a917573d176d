#include "XEVRKemDbEditRoot/EkObjectClient.h"

#include "XEVRKemDbEditRoot/EkServices.h"

GzDbObject* EkDbAccessor::Open(GzDb::OpenMode mode) {
  EkIDbService* service = GetDbService();
  return service ? service->GetObjectOpener()->OpenObject(*cell_, mode) : nullptr;
}

void EkDbAccessor::Close(GzDbObject* object) {
  if (EkIDbService* service = GetDbService()) {
    service->GetObjectOpener()->CloseObject(object);
  } else if (object) {
    object->close();
  }
}

GzDbObject* EkRamAccessor::Open(GzDb::OpenMode /*mode*/) { return object_; }

void EkRamAccessor::Close(GzDbObject* /*object*/) {}

void EkObjectClient::SetObjectId(GzDbObjectId id) {
  database_.SetObjectId(id);
  current_ = &database_;
}

void EkObjectClient::SetObject(GzDbObject* object) {
  memory_.SetObject(object);
  current_ = &memory_;
}

void EkObjectClient::UseDbAccessor() { current_ = &database_; }

EkIObjectAccessor* EkObjectClient::GetAccessor() { return current_; }

bool EkObjectClient::IsDbAccessor() const { return current_ == &database_; }
