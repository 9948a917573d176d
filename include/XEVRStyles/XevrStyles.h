/*
 * Adds a text height to the named style base and lists the concrete description and table styles
 * that derive from it. Each list is a macro that takes another macro and applies it to every row,
 * so one table can serve several expansions. Here both lists are expanded once with
 * XEVR_DECLARE_TYPE.
 */
#pragma once

#include "XEVRRoot/XevrTypeRow.h"
#include "XEVTKemRoot/XevtBaseStyle.h"

// A description or table style. Its contents are its user name and a text height; assigning copies both.
class GZ_API XevrStyle : public XevtBaseStyle {
  GZ_DECLARE_CLASS(XevrStyle);

  // Has to be spelled out, because declaring the copy constructor suppresses the implicit default
  // one.
  XevrStyle() = default;
  XevrStyle(const XevrStyle&) = default;
  XevrStyle& operator=(const XevrStyle& source);
  // Overrides the base's virtual assignment, so a call through an XevtBaseStyle reference also
  // lands here.
  XevrStyle& operator=(const XevtBaseStyle& source) override;

  double GetTextHeight() const { return textHeight_; }
  void SetTextHeight(double height);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  double textHeight_ = 2.5;
};

// Class, parent, type name and type number. The number is also the style's kind in its document.
#define XEVR_DESCRIPTION_STYLES(ROW)                                       \
  ROW(XevrDescShapeBar, XevrStyle, L"XEVR_OBJ_DESC_SHAPE_BAR", 100)        \
  ROW(XevrDescReinView, XevrStyle, L"XEVR_OBJ_DESC_REIN_VIEW", 101)        \
  ROW(XevrDescReinProj, XevrStyle, L"XEVR_OBJ_DESC_REIN_PROJ", 102)        \
  ROW(XevrDescBarSchem, XevrStyle, L"XEVR_OBJ_DESC_BAR_SCHEM", 103)        \
  ROW(XevrDescLenBarSchem, XevrStyle, L"XEVR_OBJ_DESC_LEN_BAR_SCHEM", 104) \
  ROW(XevrDescShapeMesh, XevrStyle, L"XEVR_OBJ_DESC_SHAPE_MESH", 105)      \
  ROW(XevrDescDistrMesh, XevrStyle, L"XEVR_OBJ_DESC_DISTR_MESH", 106)      \
  ROW(XevrDescSchemMesh, XevrStyle, L"XEVR_OBJ_DESC_SCHEM_MESH", 107)      \
  ROW(XevrDescDistrEnd, XevrStyle, L"XEVR_OBJ_DESC_DISTR_END", 111)        \
  ROW(XevrDescSectionView, XevrStyle, L"XEVR_OBJ_DESC_SECTION_VIEW", 113)

// The numbers have gaps, 704 being followed by 707, so they cannot serve as positions in a list.
#define XEVR_TABLE_STYLES(ROW)                                                   \
  ROW(XevrTableStyleBars, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_BARS", 700)          \
  ROW(XevrTableStyleSteel, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_STEEL", 701)        \
  ROW(XevrTableStyleDeta, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_DETA", 702)          \
  ROW(XevrTableStyleMeshMain, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_MESH_MAIN", 703) \
  ROW(XevrTableStyleMeshSums, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_MESH_SUMS", 704) \
  ROW(XevrTableStyleElem, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_ELEM", 707)          \
  ROW(XevrTableStyleProfile, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_PROFILE", 708)    \
  ROW(XevrTableStyleColumn, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_COLUMN", 709)      \
  ROW(XevrTableStyleBeam, XevrStyle, L"XEVR_OBJ_TABLE_STYLE_BEAM", 710)

// XevrStyle must be complete by this point, since the rows name it as parent; the first passes
// XevrDescShapeBar with number 100.
XEVR_DESCRIPTION_STYLES(XEVR_DECLARE_TYPE)
XEVR_TABLE_STYLES(XEVR_DECLARE_TYPE)
