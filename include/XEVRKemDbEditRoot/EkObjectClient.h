#pragma once

#include "Tessary/GzDbObject.h"

// The way to one object. What Open hands out is given back through Close of the same accessor.
class GZ_API EkIObjectAccessor {
 public:
  // Null when nothing could be opened.
  virtual GzDbObject* Open(GzDb::OpenMode mode) = 0;
  virtual void Close(GzDbObject* object) = 0;

 protected:
  ~EkIObjectAccessor() = default;
};

// Opens the identity that its cell holds at that moment, through the database service. Without that service Open gives
// null, and Close closes the object itself.
class GZ_API EkDbAccessor final : public EkIObjectAccessor {
 public:
  explicit EkDbAccessor(GzDbObjectId* cell) : cell_(cell) {}

  void SetObjectId(GzDbObjectId id) { *cell_ = id; }

  GzDbObject* Open(GzDb::OpenMode mode) override;
  void Close(GzDbObject* object) override;

 private:
  GzDbObjectId* cell_;
};

// Hands out an object in memory, whatever the mode, and leaves it as it is.
class GZ_API EkRamAccessor final : public EkIObjectAccessor {
 public:
  GzDbObject* GetObject() const { return object_; }
  void SetObject(GzDbObject* object) { object_ = object; }

  GzDbObject* Open(GzDb::OpenMode mode) override;
  void Close(GzDbObject* object) override;

 private:
  GzDbObject* object_ = nullptr;
};

// Names one object, by identity (at first) or by pointer. Setting one of the two keeps the other.
class GZ_API EkObjectClient {
 public:
  // The cell belongs to the derived class, and is not read here.
  explicit EkObjectClient(GzDbObjectId* cell) : database_(cell) {}
  EkObjectClient(const EkObjectClient&) = delete;
  EkObjectClient& operator=(const EkObjectClient&) = delete;

  virtual void SetObjectId(GzDbObjectId id);
  virtual void SetObject(GzDbObject* object);
  virtual void UseDbAccessor();
  // Never null; it lives as long as the client.
  virtual EkIObjectAccessor* GetAccessor();
  virtual bool IsDbAccessor() const;

 protected:
  ~EkObjectClient() = default;

  GzDbObject* GetObjectInMemory() const { return memory_.GetObject(); }

 private:
  EkDbAccessor database_;
  EkRamAccessor memory_;
  EkIObjectAccessor* current_ = &database_;
};
