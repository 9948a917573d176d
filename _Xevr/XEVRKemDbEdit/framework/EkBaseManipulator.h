#pragma once

#include <cstdint>
#include <vector>

#include "XEVRKemDbEditRoot/EkObjectClient.h"

// Whether a search takes objects of derived classes.
enum class EkClassMatch { kKindOf, kExact };

// Names one object, and holds whatever it opens from there until CloseObjects or its destruction.
class EkBaseManipulator : public EkObjectClient {
 public:
  EkBaseManipulator() : EkObjectClient(&id_) {}
  virtual ~EkBaseManipulator();

  // Returns the links that were pointed at held objects to their identities, then gives everything back, last first.
  virtual void CloseObjects();

  std::int32_t GetObjectCount() const { return static_cast<std::int32_t>(held_.size()); }
  // In the order of opening; null outside the list.
  GzDbObject* GetObjectAt(std::int32_t index) const;
  // The first held object of that class, or null.
  GzDbObject* FindObject(const GzRxClass* objectClass, EkClassMatch match) const;

 protected:
  // Opens and holds what the client names: this manipulator, or a link of a held object. Anything but a kind of T is
  // given back at once, and gives null.
  template <class T>
  T* Hold(EkObjectClient& client, GzDb::OpenMode mode) {
    return static_cast<T*>(Hold(client, T::desc(), mode));
  }
  GzDbObject* Hold(EkObjectClient& client, const GzRxClass* objectClass, GzDb::OpenMode mode);

  // Lets a link hand out the object that was held through it, until CloseObjects.
  void PointAtHeld(EkObjectClient& link, GzDbObject* object);

  // Hold, then PointAtHeld.
  template <class T>
  T* Follow(EkObjectClient& link, GzDb::OpenMode mode) {
    return static_cast<T*>(Follow(link, T::desc(), mode));
  }
  GzDbObject* Follow(EkObjectClient& link, const GzRxClass* objectClass, GzDb::OpenMode mode);

 private:
  struct Held {
    EkObjectClient* client;
    EkIObjectAccessor* accessor;
    GzDbObject* object;
    bool redirected = false;  // PointAtHeld took the client off its database accessor.
    bool shared = false;      // Another reader lent it, and this manipulator has opened it as well.
  };

  void GiveBack();

  GzDbObjectId id_;
  std::vector<Held> held_;
};

// Opens single objects of class T, named with SetObjectId or SetObject.
template <class T>
class EkTElementItemManipulator : public EkBaseManipulator {
 public:
  // Gives back the previous item first. Null when nothing opens as a T.
  T* OpenItem(GzDb::OpenMode mode) {
    CloseObjects();
    return Hold<T>(*this, mode);
  }
};
