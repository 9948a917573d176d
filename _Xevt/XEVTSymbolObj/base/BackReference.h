#pragma once

// A member's pointer to the object that holds it, or to another member of that object. It never travels with a copy:
// a copy starts unbound, for its own holder to bind, and an assigned one keeps its target.
template <class T>
class BackReference {
 public:
  explicit BackReference(T* target = nullptr) : target_(target) {}
  BackReference(const BackReference&) {}
  BackReference& operator=(const BackReference&) { return *this; }

  void Bind(T* target) { target_ = target; }

  T* Get() const { return target_; }
  T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }

 private:
  T* target_ = nullptr;
};
