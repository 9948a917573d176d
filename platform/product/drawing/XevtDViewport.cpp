#include "XevtDrawingObj/XevtDViewport.h"

#include "EkCommon/KpfFields.h"
#include "EkCommon/Opened.h"
#include "platform/host/Host.h"
#include "platform/host/PlatformClass.h"

GZ_DEFINE_CLASS(XevtDViewport, GzDbObject);
GZ_DEFINE_CLASS(XevtPrintViewportExtObjInfo, GzDbObject);

namespace {

constexpr std::int16_t kVersion = 1;

GzDbObjectId activeView;
const stand_in::Component kActiveView(nullptr, [] { activeView = {}; });

GzDbObjectId ViewOf(GzDbObjectId viewportId) {
  const Opened<GzDbViewport> viewport(viewportId, GzDb::kForRead);
  const Opened<XevtPrintViewportExtObjInfo> info(
      XEVTUtil::getXevtExtInfoId(viewport.Get(), XevtPrintViewportExtObjInfo::kKey), GzDb::kForRead);
  return info ? info->GetLinkedObjectId() : GzDbObjectId();
}

}  // namespace

void XevtDViewport::SetScale(double scale) {
  assertWriteEnabled();
  scale_ = scale;
}

void XevtDViewport::Hide(GzDbObjectId entity) {
  assertWriteEnabled();
  if (!entity.isNull()) hidden_.insert(entity);
}

bool XevtDViewport::IsNotVisible(const GzGiViewportDraw* draw, GzDbObjectId entity) {
  const Opened<XevtDViewport> view(draw ? ViewOf(draw->viewportObjectId()) : activeView, GzDb::kForRead);
  return view && view->hidden_.contains(entity);
}

void XevtDViewport::SetActive(GzDbObjectId view) { activeView = view; }

Gzad::ErrorStatus XevtDViewport::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  reader.Version(kVersion);
  reader.Field(scale_);
  std::vector<GzDbObjectId> hidden;
  reader.List<std::int32_t>(hidden, [&](GzDbObjectId& id) { reader.SoftPointer(id); });
  hidden_ = {hidden.begin(), hidden.end()};
  hidden_.erase(GzDbObjectId());
  return reader.Status();
}

Gzad::ErrorStatus XevtDViewport::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.Field(scale_);
  writer.List<std::int32_t>(hidden_, [&](GzDbObjectId id) { writer.SoftPointer(id); });
  return writer.Status();
}

Gzad::ErrorStatus XevtPrintViewportExtObjInfo::Link(GzDbViewport& viewport, GzDbObjectId view) {
  if (viewport.extensionDictionary().isNull()) {
    if (const Gzad::ErrorStatus status = viewport.createExtensionDictionary(); status != Gzad::eOk) return status;
  }
  const Opened<GzDbDictionary> extension(viewport.extensionDictionary(), GzDb::kForWrite);
  if (!extension) return extension.Status();
  const auto info = StoreAt(*extension, kKey, std::make_unique<XevtPrintViewportExtObjInfo>());
  if (!info) return Gzad::eRefused;
  info->view_ = view;
  return Gzad::eOk;
}

XevtPrintViewportExtObjInfo* XevtPrintViewportExtObjInfo::OpenXevtPrintViewportExtObjInfo(GzDbObjectId info) {
  const Opened<XevtPrintViewportExtObjInfo> stored(info, GzDb::kForRead);
  return stored ? new XevtPrintViewportExtObjInfo(*stored) : nullptr;
}

Gzad::ErrorStatus XevtPrintViewportExtObjInfo::kpfInFields(GzDbKpfFiler* filer) {
  KpfReader reader(filer, GzDbObject::kpfInFields(filer));
  reader.Version(kVersion);
  reader.SoftPointer(view_);
  return reader.Status();
}

Gzad::ErrorStatus XevtPrintViewportExtObjInfo::kpfOutFields(GzDbKpfFiler* filer) const {
  KpfWriter writer(filer, GzDbObject::kpfOutFields(filer));
  writer.Version(kVersion);
  writer.SoftPointer(view_);
  return writer.Status();
}

GzDbObjectId XEVTUtil::getXevtExtInfoId(const GzDbObject* object, std::wstring_view key) {
  GzDbObjectId id;
  const Opened<GzDbDictionary> extension(object ? object->extensionDictionary() : GzDbObjectId(), GzDb::kForRead);
  if (extension) extension->getAt(key, id);
  return id;
}
