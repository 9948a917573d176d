#pragma once

#include <utility>
#include <vector>

#include "Tessary/GzDbObject.h"

// One way to reach an object. Open gives null when it cannot.
class GZ_API XevtIObjectAccessor {
 public:
  virtual GzDbObject* Open(GzDb::OpenMode mode) = 0;
  virtual void Close(GzDbObject* object) = 0;

 protected:
  ~XevtIObjectAccessor() = default;
};

// Opens, through the host, the identity that its owner holds. Erased objects do not open.
class GZ_API XevtDbAccessor final : public XevtIObjectAccessor {
 public:
  explicit XevtDbAccessor(GzDbObjectId* id) : id_(id) {}

  void SetObjectId(GzDbObjectId id) { *id_ = id; }
  GzDbObject* Open(GzDb::OpenMode mode) override;
  void Close(GzDbObject* object) override;

 private:
  GzDbObjectId* id_;
};

// Gives an object that is at hand, whatever the mode, and never closes it.
class GZ_API XevtRamAccessor final : public XevtIObjectAccessor {
 public:
  void SetObject(GzDbObject* object) { object_ = object; }
  GzDbObject* Open(GzDb::OpenMode /*mode*/) override { return object_; }
  void Close(GzDbObject* /*object*/) override {}

 private:
  GzDbObject* object_ = nullptr;
};

// Reaches one object by its identity, as at first, or by its address.
class GZ_API XevtObjectClient {
 public:
  explicit XevtObjectClient(GzDbObjectId* id) : db_(id) {}
  XevtObjectClient(const XevtObjectClient&) = delete;
  XevtObjectClient& operator=(const XevtObjectClient&) = delete;

  virtual void SetObjectId(GzDbObjectId id);
  virtual void SetObject(GzDbObject* object);
  virtual void UseDbAccessor() { current_ = &db_; }
  virtual XevtIObjectAccessor* GetAccessor() { return current_; }
  virtual bool IsDbAccessor() { return current_ == &db_; }
  virtual ~XevtObjectClient() = default;

 private:
  XevtDbAccessor db_;
  XevtRamAccessor ram_;
  XevtIObjectAccessor* current_ = &db_;
};

// Closes what it opened, last first, at the latest when it is destroyed.
class GZ_API XevtBaseManipulator : public XevtObjectClient {
 public:
  XevtBaseManipulator() : XevtObjectClient(&id_) {}
  ~XevtBaseManipulator() override;

  virtual void CloseObjects();

 protected:
  GzDbObject* Open(GzDb::OpenMode mode, const GzRxClass* wanted);

 private:
  GzDbObjectId id_;
  std::vector<std::pair<XevtIObjectAccessor*, GzDbObject*>> opened_;
};

template <class T>
class XevtTManipulator : public XevtBaseManipulator {
 public:
  XevtTManipulator() = default;
  explicit XevtTManipulator(GzDbObjectId id) { XevtObjectClient::SetObjectId(id); }

  // First closes what it holds. Null when the object does not open or is not a T; nothing is held then.
  T* OpenItem(GzDb::OpenMode mode) { return static_cast<T*>(Open(mode, T::desc())); }
};
