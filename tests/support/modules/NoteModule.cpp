/*
 * Defines an object class that can be filed, and a module that registers it along with its number
 * in the common maps. Macros set by the build vary the class version and the reported API version,
 * make the version query throw, or drop the entry point, so one source gives several different
 * modules.
 */
#include "EkCommon/ClassRegistration.h"
#include "EkCommon/KpfFields.h"
#include "XEVTKemRoot/XevtObject.h"
#include "XeVTCore/XEVTMoKemModule.h"
#include "XeVTCore/XEVTObjectMaps.h"

#ifndef NOTE_VERSION
#define NOTE_VERSION 1
#endif
#ifndef API_VERSION
#define API_VERSION GzRx::kApiVersion
#endif

namespace {

// A text and a link to another object.
class TestNote : public XevtObject {
  EK_DECLARE_FILED_CLASS(TestNote);

  const wchar_t* GetName() const override { return L"TEST_NOTE"; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override {
    return Fields(KpfReader(filer, XevtObject::kpfInFields(filer)), *this);
  }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override {
    return Fields(KpfWriter(filer, XevtObject::kpfOutFields(filer)), *this);
  }

 private:
  // Serves reading and writing alike, as the filer and the constness of the note are deduced. The
  // order of these calls is the order in the drawing, after the base class's fields, which the
  // callers handle while constructing the filer.
  static Gzad::ErrorStatus Fields(auto filer, auto& note) {
    filer.Version(NOTE_VERSION);
    filer.Field(note.text_);
    filer.HardPointer(note.link_);
    return filer.Status();
  }

  XEVTString text_;
  GzDbObjectId link_;
};

EK_DEFINE_FILED_CLASS(TestNote, XevtObject, L"TEST_NOTE", L"TestNotes");

class NoteModule : public XEVTMoKemModule {
 protected:
  void InitializeMaps() override { GetObjectMaps(kContextCommon)->RegisterObj(L"TEST_NOTE", 9000); }
  void RegisterClasses(void* packet) override {
    XEVTMoKemModule::RegisterClasses(packet);
    ek_class::Register<TestNote>(m_Classes);
  }
};

}  // namespace

#ifndef NO_ENTRY_POINT
GzRx::AppRetCode gzrxEntryPoint(GzRx::AppMsgCode message, void* packet) {
  // Static, so that every message reaches the same object, which is built on the first one.
  static NoteModule module;
  return module.ProcessAppMsg(message, packet);
}
#endif

std::int32_t gzrxGetApiVersion() {
#ifdef VERSION_THROWS
  // An int, which a handler for std::exception does not catch.
  throw 42;
#else
  return API_VERSION;
#endif
}
