#pragma once

#include <cstdint>
#include <memory>

#include "XEVRReinf/XevrAttributes.h"
#include "XEVRReinf/XevrLinks.h"
#include "XEVRReinf/XevrNumbers.h"
#include "XEVTKemRoot/XevtBaseStyle.h"

// The position number of an object that is labelled. A number below 1 means that it has none yet.
class GZ_API XevrIDescription {
 public:
  virtual std::int32_t GetPosition() = 0;
  // Needs write access; answers the number.
  virtual std::int32_t SetPosition(std::int32_t position) = 0;

 protected:
  ~XevrIDescription() = default;
};

// The base of all reinforcement objects that are not drawn. Constructing one allocates nothing and needs no drawing.
// Objects are copied with Clone and CopyFrom. An attribute record is valid until the object's last close.
class GZ_API XevrObject : public XevtObject {
  GZ_DECLARE_CLASS(XevrObject);

  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override;

  // These bear any open mode.
  bool RefreshObject() override;
  // Has the entity that shows the object drawn again; false when there is none to reach.
  virtual bool RefreshEntity();
  // All parts of the element have been opened, or written.
  virtual void OnOpened();
  virtual void OnAccepted();

  // Null unless the object is a tablet or a pull.
  virtual XevrIDescription* GetDescriptionInterface();
  // The object's own description style; null for a class without one.
  XevtBaseStyle* GetDescStyle();
  // Makes the own style a copy of this one, in its class. False for anything but a description style.
  bool CopyDescStyle(const XevtBaseStyle* style);

  Gzad::ErrorStatus subClose() override;
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  // At the last close: points every link at its identity again.
  virtual void ReleaseLinks();

  XevrAttributes m_Attributes;

 private:
  std::shared_ptr<XevtBaseStyle> style_;  // Made when it is first asked for.
};

// An object whose EkObjectClient base names another object.
class GZ_API XevrObjectClientObject : public XevrObject, public XevrObjectPointerLink {
  GZ_DECLARE_CLASS(XevrObjectClientObject);

  XevrObjectPointerLink& GetObjectLink() { return *this; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  void ReleaseLinks() override;
};

// Ties an element to its entity, which its object link names.
class GZ_API XevrEar : public XevrObjectClientObject {
  GZ_DECLARE_CLASS(XevrEar);
};

// Adds a position number that is read and written directly.
template <class Base>
class GZ_API XevrTPositioned : public Base {
 public:
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override {
    if (const Gzad::ErrorStatus status = Base::kpfInFields(filer); status != Gzad::eOk) return status;
    filer->read(m_nPosition);
    return filer->filerStatus();
  }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override {
    if (const Gzad::ErrorStatus status = Base::kpfOutFields(filer); status != Gzad::eOk) return status;
    filer->write(m_nPosition);
    return filer->filerStatus();
  }

  std::int32_t m_nPosition = 0;
};

// Adds a position number with a description interface over it.
template <class Base>
class GZ_API XevrTLabelled : public XevrTPositioned<Base>, public XevrIDescription {
 public:
  XevrIDescription* GetDescriptionInterface() override { return this; }

  std::int32_t GetPosition() override {
    this->assertReadEnabled();
    return this->m_nPosition;
  }
  std::int32_t SetPosition(std::int32_t position) override {
    this->assertWriteEnabled();
    return this->m_nPosition = position;
  }
};
