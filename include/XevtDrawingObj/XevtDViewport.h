#pragma once

#include <set>
#include <string_view>

#include "Tessary/GzDbViewport.h"
#include "Tessary/GzGiDraw.h"

// One of the product's views of the model: its scale, and the entities that it hides. A viewport of the host leads to
// it through an XevtPrintViewportExtObjInfo. Setters need write access.
class GZ_API XevtDViewport : public GzDbObject {
  GZ_DECLARE_CLASS(XevtDViewport);

  // Paper length over model length: 0.01 is 1:100.
  double GetScale() const { return scale_; }
  void SetScale(double scale);
  void Hide(GzDbObjectId entity);

  // The view that is being drawn hides the entity. Without a request, the active view does.
  static bool IsNotVisible(const GzGiViewportDraw* draw, GzDbObjectId entity);
  // The view that the user works in; none at first.
  static void SetActive(GzDbObjectId view);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  double scale_ = 0.01;
  std::set<GzDbObjectId> hidden_;
};

// Links a viewport of the host to an XevtDViewport, from the viewport's extension dictionary.
class GZ_API XevtPrintViewportExtObjInfo : public GzDbObject {
  GZ_DECLARE_CLASS(XevtPrintViewportExtObjInfo);

  static constexpr std::wstring_view kKey = L"XevtExtInfo";

  // The viewport is stored, open for write and not linked yet.
  static Gzad::ErrorStatus Link(GzDbViewport& viewport, GzDbObjectId view);
  // A copy of the stored information, which the caller deletes; null when the identity names none.
  static XevtPrintViewportExtObjInfo* OpenXevtPrintViewportExtObjInfo(GzDbObjectId info);

  GzDbObjectId GetLinkedObjectId() const { return view_; }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  GzDbObjectId view_;
};

namespace XEVTUtil {

// The entry of that key in the extension dictionary of an open object; null when there is none.
GZ_API GzDbObjectId getXevtExtInfoId(const GzDbObject* object, std::wstring_view key);

}  // namespace XEVTUtil
