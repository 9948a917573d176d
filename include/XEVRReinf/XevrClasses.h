/*
 * Declares the reinforcement library's classes from tables of macro rows, so that one row is
 * enough for a class that only differs from its parent in name. Each table takes the name of a
 * macro and calls it once per row: with class and parent for the abstract families, and with a
 * type name and number as well for the others. The two calls at the end turn the rows into class
 * declarations, families first because many rows name them as parents. Any other macro with the
 * same parameters can walk the same tables, so a class and its number are written down in one
 * place.
 */
#pragma once

#include "XEVRReinf/XevrAssociation.h"
#include "XEVRReinf/XevrEntity.h"
#include "XEVRReinf/XevrReTablet.h"
#include "XEVRReinf/XevrReinforcement.h"
#include "XEVRRoot/XevrTypeRow.h"

// The classes of the reinforcement library that add nothing but a name to their parent, which stands before them.

// Class and parent of the abstract ones.
#define XEVR_FAMILIES(ROW)                                       \
  ROW(XevrReBarBoundary, XevrReDefiningBoundary)                 \
  ROW(XevrReShape, XevrReinforcement)                            \
  ROW(XevrReBarBase, XevrReShape)                                \
  ROW(XevrReDistribution, XevrReinforcement)                     \
  ROW(XevrReDLineBase, XevrReDistribution)                       \
  ROW(XevrReDPointBase, XevrReDistribution)                      \
  ROW(XevrReNetSideDLineBase, XevrTSectored<XevrReDistribution>) \
  ROW(XevrSlabReinforcement, XevrReinforcement)                  \
  ROW(XevrEnReinforcement, XevrObjectClientEntity)               \
  ROW(XevrEnShape, XevrEnReinforcement)                          \
  ROW(XevrEnBarBase, XevrEnShape)                                \
  ROW(XevrEnDistribution, XevrEnReinforcement)                   \
  ROW(XevrEnDLineBase, XevrEnDistribution)                       \
  ROW(XevrEnDPointBase, XevrEnDistribution)                      \
  ROW(XevrEnNetSideDLineBase, XevrEnDistribution)                \
  ROW(XevrEnSlabReinforcement, XevrEnReinforcement)              \
  ROW(XevrEnCompoundTablet, XevrObjectClientEntity)

// Class, parent, type name and type number of the others.
#define XEVR_BOUNDARIES(ROW)                                                                                       \
  ROW(XevrBoPointList, XevrReDefiningBoundary, L"XEVR_OBJ_BO_POINTLIST", 200)                                      \
  ROW(XevrBoArea, XevrBoPointList, L"XEVR_OBJ_BO_AREA", 201)                                                       \
  ROW(XevrBoPointPair, XevrReDefiningBoundary, L"XEVR_OBJ_BO_POINTPAIR", 202)                                      \
  ROW(XevrBoPolyline, XevrBoPointList, L"XEVR_OBJ_BO_POLYLINE", 203)                                               \
  ROW(XevrBoPositionList, XevrReDefiningBoundary, L"XEVR_OBJ_BO_POSITIONLIST", 204)                                \
  ROW(XevrBoPointComplex, XevrReDefiningBoundary, L"XEVR_OBJ_BO_POINTCOMPLEX", 205)                                \
  ROW(XevrReBarSegmentBoundary, XevrReBarBoundary, L"XEVR_OBJ_BO_BARSEGMENT", 206)                                 \
  ROW(XevrBoNetArea, XevrReDefiningBoundary, L"XEVR_OBJ_BO_NET_AREA", 207)                                         \
  ROW(XevrBoSupportIntermediate, XevrReDefiningBoundary, L"XEVR_OBJ_BO_SUPPORT_INTERMEDIATE", 208)                 \
  ROW(XevrBoSupportTerminal, XevrReDefiningBoundary, L"XEVR_OBJ_BO_SUPPORT_TERMINAL", 209)                         \
  ROW(XevrBoRadialAreaRing, XevrReDefiningBoundary, L"XEVR_OBJ_BO_RADIAL_AREA_RING", 210)                          \
  ROW(XevrBoRadialAreaRingSection, XevrReDefiningBoundary, L"XEVR_OBJ_BO_RADIAL_AREA_RING_SECTION", 211)           \
  ROW(XevrBoRadialSupportCircle, XevrReDefiningBoundary, L"XEVR_OBJ_BO_RADIAL_SUPPORT_CIRCLE", 212)                \
  ROW(XevrBoRadialSupportCircleSection, XevrReDefiningBoundary, L"XEVR_OBJ_BO_RADIAL_SUPPORT_CIRCLE_SECTION", 213) \
  ROW(XevrEnNetArea, XevrObjectClientEntity, L"XEVR_EN_NET_AREA", 5207)                                            \
  ROW(XevrEnSupportIntermediate, XevrObjectClientEntity, L"XEVR_EN_SUPPORT_INTERMEDIATE", 5208)                    \
  ROW(XevrEnSupportTerminal, XevrObjectClientEntity, L"XEVR_EN_SUPPORT_TERMINAL", 5209)                            \
  ROW(XevrEnRadialArea, XevrObjectClientEntity, L"XEVR_EN_RADIAL_AREA", 5210)                                      \
  ROW(XevrEnRadialSupport, XevrObjectClientEntity, L"XEVR_EN_RADIAL_SUPPORT", 5212)

// Order counts here, since a base class must be complete: XevrReBarSpringSide has to stand before
// XevrReDbBarSpringSide and XevrReBarSpringPull, and XevrReNetSide before XevrReNetSidePull.
// XevrTLabelled adds a filed position and the description interface. XevrReSurfacePull gets both
// through XevrReBarPull; wrapping its parent again would add a second m_nPosition that hides the
// first, and would file both. A parent may be a template with one argument, but a comma between
// two arguments would split it into two macro arguments.
#define XEVR_SHAPES(ROW)                                                                           \
  ROW(XevrReBarSpiral, XevrReBarBase, L"XEVR_OBJ_RE_BARSPIRAL", 312)                               \
  ROW(XevrEnBarSpiral, XevrEnBarBase, L"XEVR_EN_BARSPIRAL", 5312)                                  \
  ROW(XevrReBarSpringSide, XevrReShape, L"XEVR_OBJ_RE_BARSPRING_SIDE", 313)                        \
  ROW(XevrEnBarSpringSide, XevrEnShape, L"XEVR_EN_BARSPRING_SIDE", 5313)                           \
  ROW(XevrReBarSpringTop, XevrReBarBase, L"XEVR_OBJ_RE_BARSPRING_TOP", 314)                        \
  ROW(XevrEnBarSpringTop, XevrEnBarBase, L"XEVR_EN_BARSPRING_TOP", 5314)                           \
  ROW(XevrReDbBarSpringSide, XevrReBarSpringSide, L"XEVR_OBJ_RE_DBBARSPRING_SIDE", 316)            \
  ROW(XevrEnDbBarSpringSide, XevrEnBarSpringSide, L"XEVR_EN_DBBARSPRING_SIDE", 5316)               \
  ROW(XevrReDbBarSpringTop, XevrReBarSpringTop, L"XEVR_OBJ_RE_DBBARSPRING_TOP", 317)               \
  ROW(XevrEnDbBarSpringTop, XevrEnBarSpringTop, L"XEVR_EN_DBBARSPRING_TOP", 5317)                  \
  ROW(XevrReNetSide, XevrReBarBase, L"XEVR_OBJ_RE_NETSIDE", 322)                                   \
  ROW(XevrEnNetSide, XevrEnBarBase, L"XEVR_EN_NETSIDE", 5322)                                      \
  ROW(XevrReBarPull, XevrTLabelled<XevrReBarBase>, L"XEVR_OBJ_RE_BARPULL", 319)                    \
  ROW(XevrEnBarPull, XevrEnBarBase, L"XEVR_EN_BARPULL", 5319)                                      \
  ROW(XevrReSurfacePull, XevrReBarPull, L"XEVR_OBJ_RE_SURFACEPULL", 321)                           \
  ROW(XevrEnSurfacePull, XevrEnBarPull, L"XEVR_EN_SURFACEPULL", 5321)                              \
  ROW(XevrReBarSpringPull, XevrTLabelled<XevrReBarSpringSide>, L"XEVR_OBJ_RE_BARSPRING_PULL", 324) \
  ROW(XevrEnBarSpringPull, XevrEnBarSpringSide, L"XEVR_EN_BARSPRING_PULL", 5324)                   \
  ROW(XevrReNetSidePull, XevrTLabelled<XevrReNetSide>, L"XEVR_OBJ_RE_NETSIDE_PULL", 323)           \
  ROW(XevrEnNetSidePull, XevrEnNetSide, L"XEVR_EN_NETSIDE_PULL", 5323)

// Every parent in this table is a family, so no row depends on another and the order, which does
// not follow the numbers, is free. An entity's number is its object's plus 5000, as 428 and 5428
// for the multi pair. The type names follow no such rule: the entities use XEVR_EN_, XEVR_END_ and
// XEVR_OBJ_ENT_, so a name has to be taken from its row and cannot be built from the class. All
// rows but the last end in a backslash; a row added at the end needs one on the line before it.
#define XEVR_DISTRIBUTIONS(ROW)                                                               \
  ROW(XevrReDVarLineZone, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINEZONE", 400)                  \
  ROW(XevrEnDVarLineZone, XevrEnDLineBase, L"XEVR_EN_VARLINEZONE", 5400)                      \
  ROW(XevrReDConstLineZone, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINEZONE", 401)              \
  ROW(XevrEnDConstLineZone, XevrEnDLineBase, L"XEVR_EN_CONSTLINEZONE", 5401)                  \
  ROW(XevrReDVarLineModule, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINEMODULE", 402)              \
  ROW(XevrEnDVarLineModule, XevrEnDLineBase, L"XEVR_EN_VARLINEMODULE", 5402)                  \
  ROW(XevrReDConstLineModule, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINEMODULE", 403)          \
  ROW(XevrEnDConstLineModule, XevrEnDLineBase, L"XEVR_EN_CONSTLINEMODULE", 5403)              \
  ROW(XevrReDVarLineCaquot, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINECAQUOT", 404)              \
  ROW(XevrEnDVarLineCaquot, XevrEnDLineBase, L"XEVR_EN_VARLINECAQUOT", 5404)                  \
  ROW(XevrReDConstLineCaquot, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINECAQUOT", 405)          \
  ROW(XevrEnDConstLineCaquot, XevrEnDLineBase, L"XEVR_EN_CONSTLINECAQUOT", 5405)              \
  ROW(XevrReDVarLineZoneMult, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINEZONE_MULT", 416)         \
  ROW(XevrEnDVarLineZoneMult, XevrEnDLineBase, L"XEVR_EN_VARLINEZONE_MULT", 5416)             \
  ROW(XevrReDConstLineZoneMult, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINEZONE_MULT", 417)     \
  ROW(XevrEnDConstLineZoneMult, XevrEnDLineBase, L"XEVR_EN_CONSTLINEZONE_MULT", 5417)         \
  ROW(XevrReDVarLineModuleMult, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINEMODULE_MULT", 418)     \
  ROW(XevrEnDVarLineModuleMult, XevrEnDLineBase, L"XEVR_EN_VARLINEMODULE_MULT", 5418)         \
  ROW(XevrReDConstLineModuleMult, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINEMODULE_MULT", 419) \
  ROW(XevrEnDConstLineModuleMult, XevrEnDLineBase, L"XEVR_EN_CONSTLINEMODULE_MULT", 5419)     \
  ROW(XevrReDVarLineCaquotMult, XevrReDLineBase, L"XEVR_OBJ_RED_VARLINECAQUOT_MULT", 420)     \
  ROW(XevrEnDVarLineCaquotMult, XevrEnDLineBase, L"XEVR_EN_VARLINECAQUOT_MULT", 5420)         \
  ROW(XevrReDConstLineCaquotMult, XevrReDLineBase, L"XEVR_OBJ_RED_CONSTLINECAQUOT_MULT", 421) \
  ROW(XevrEnDConstLineCaquotMult, XevrEnDLineBase, L"XEVR_EN_CONSTLINECAQUOT_MULT", 5421)     \
  ROW(XevrReDMulti, XevrReDistribution, L"XEVR_OBJ_RED_MULTI", 428)                           \
  ROW(XevrEnDMulti, XevrEnDistribution, L"XEVR_END_MULTI", 5428)                              \
  ROW(XevrReDShapeFree, XevrReDistribution, L"XEVR_OBJ_RED_SHAPEFREE", 430)                   \
  ROW(XevrEnDShapeFree, XevrEnDistribution, L"XEVR_END_SHAPEFREE", 5430)                      \
  ROW(XevrReDPointFree, XevrReDPointBase, L"XEVR_OBJ_RED_POINTFREE", 429)                     \
  ROW(XevrEnDPointFree, XevrEnDPointBase, L"XEVR_END_POINTFREE", 5429)                        \
  ROW(XevrReDPointRegular, XevrReDPointBase, L"XEVR_OBJ_RED_POINTREGULAR", 406)               \
  ROW(XevrEnDPointRegular, XevrEnDPointBase, L"XEVR_END_POINTREGULAR", 5406)                  \
  ROW(XevrReDPointComplex, XevrReDPointBase, L"XEVR_OBJ_RED_POINTCOMPLEX", 407)               \
  ROW(XevrEnDPointComplex, XevrEnDPointBase, L"XEVR_END_POINTCOMPLEX", 5407)                  \
  ROW(XevrReNetSideDVarLine, XevrReNetSideDLineBase, L"XEVR_OBJ_NETSIDE_DVARLINE", 414)       \
  ROW(XevrEnNetSideDVarLine, XevrEnNetSideDLineBase, L"XEVR_OBJ_ENT_NETSIDE_DVARLINE", 5414)  \
  ROW(XevrReNetSideDConstLine, XevrReNetSideDLineBase, L"XEVR_OBJ_NETSIDE_DCONSTLINE", 415)   \
  ROW(XevrEnNetSideDConstLine, XevrEnNetSideDLineBase, L"XEVR_OBJ_ENT_NETSIDE_DCONSTLINE", 5415)

// The two templates keep positions in different ways. XevrReNet has one m_nPosition, read and
// written directly after its parent's fields, so taking XevrTPositioned away would change the
// sequence that is filed. XevrReNetDistribution has one position per sector, kept in the attribute
// set, and XevrTSectored files nothing of its own. With sectors 0 to 2 set, GetSectorNumber gives
// 3, SetPosition accepts sector 3 as a new one and refuses 4, and GetPosition answers 0 for sector
// 4. Neither template brings a description interface; that comes with XevrTLabelled.
#define XEVR_SLABS(ROW)                                                                                  \
  ROW(XevrReNet, XevrTPositioned<XevrSlabReinforcement>, L"XEVR_OBJ_RE_NET", 408)                        \
  ROW(XevrEnNet, XevrEnSlabReinforcement, L"XEVR_EN_NET", 5408)                                          \
  ROW(XevrReNetDistribution, XevrTSectored<XevrSlabReinforcement>, L"XEVR_OBJ_RE_NET_DISTRIBUTION", 409) \
  ROW(XevrEnNetDistribution, XevrEnSlabReinforcement, L"XEVR_EN_NET_DISTRIBUTION", 5409)                 \
  ROW(XevrReSurface, XevrSlabReinforcement, L"XEVR_OBJ_RE_SURFACE", 410)                                 \
  ROW(XevrEnSurface, XevrEnSlabReinforcement, L"XEVR_EN_SURFACE", 5410)                                  \
  ROW(XevrReSurfaceFan, XevrSlabReinforcement, L"XEVR_OBJ_RE_SURFACEFAN", 411)                           \
  ROW(XevrEnSurfaceFan, XevrEnSlabReinforcement, L"XEVR_EN_SURFACEFAN", 5411)                            \
  ROW(XevrRadialSurfaceRadial, XevrSlabReinforcement, L"XEVR_OBJ_RADIALSURFACE_RADIAL", 412)             \
  ROW(XevrEnRadialSurfaceRadial, XevrEnSlabReinforcement, L"XEVR_EN_RADIALSURFACE_RADIAL", 5412)         \
  ROW(XevrRadialSurfaceCircle, XevrSlabReinforcement, L"XEVR_OBJ_RADIALSURFACE_CIRCLE", 413)             \
  ROW(XevrEnRadialSurfaceCircle, XevrEnSlabReinforcement, L"XEVR_EN_RADIALSURFACE_CIRCLE", 5413)

// XevrReBarTablet is a single label and the one row here without an entity row beside it; it has
// its own position and description interface through XevrReTablet. The other objects are lists of
// such tablets, with numbers 600 to 608 and entities at 5600 to 5608. In a list the inherited
// object link names the ear, while in a tablet it names the description, so the same link means
// different things in the two parents. The list size is a 16-bit signed number, so SetSize can ask
// for 32767 tablets at most.
#define XEVR_DESCRIPTIONS(ROW)                                                      \
  ROW(XevrReBarTablet, XevrReTablet, L"XEVR_OBJ_BARTABLET", 650)                    \
  ROW(XevrReBarShapeDesc, XevrReCompoundTablet, L"XEVR_OBJ_BARSHAPEDESC", 600)      \
  ROW(XevrEnBarShapeDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_BARSHAPEDESC", 5600) \
  ROW(XevrReBarDDesc, XevrReCompoundTablet, L"XEVR_OBJ_BARDDESC", 601)              \
  ROW(XevrEnBarDDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_BARDDESC", 5601)         \
  ROW(XevrReDMultiDesc, XevrReCompoundTablet, L"XEVR_OBJ_DMULTIDESC", 602)          \
  ROW(XevrEnDMultiDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_DMULTIDESC", 5602)     \
  ROW(XevrReBarProjDDesc, XevrReCompoundTablet, L"XEVR_OBJ_BARPROJDDESC", 603)      \
  ROW(XevrEnBarProjDDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_BARPROJDDESC", 5603) \
  ROW(XevrReSurfaceDesc, XevrReCompoundTablet, L"XEVR_OBJ_SURFACE_DESC", 604)       \
  ROW(XevrEnSurfaceDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_SURFACE_DESC", 5604)  \
  ROW(XevrReNetSideDesc, XevrReCompoundTablet, L"XEVR_OBJ_NETSIDE_DESC", 605)       \
  ROW(XevrEnNetSideDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_NETSIDE_DESC", 5605)  \
  ROW(XevrRePolarDesc, XevrReCompoundTablet, L"XEVR_OBJ_POLAR_DESC", 606)           \
  ROW(XevrEnPolarDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_POLAR_DESC", 5606)      \
  ROW(XevrReRadialDesc, XevrReCompoundTablet, L"XEVR_OBJ_RADIAL_DESC", 607)         \
  ROW(XevrEnRadialDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_RADIAL_DESC", 5607)    \
  ROW(XevrRePolylineDesc, XevrReCompoundTablet, L"XEVR_OBJ_POLYLINE_DESC", 608)     \
  ROW(XevrEnPolylineDesc, XevrEnCompoundTablet, L"XEVR_OBJ_ENT_POLYLINE_DESC", 5608)

// These rows mostly stand alone; only the table-draw pair, 750 and 5750, keeps the distance of
// 5000 between object and entity. None of the parents is a family or another row, so each has to
// come from an included header. The ears inherit the link to their entity from XevrEar.
// XevrRePointShape and XevrFilterData derive straight from XevrObject and so have neither boundary
// nor ear link, and the point shape cannot be used where a XevrReinforcement is expected, although
// its number, 325, lies next to those of the shapes.
#define XEVR_OTHERS(ROW)                                                                              \
  ROW(XevrEarFresh, XevrEar, L"XEVR_OBJ_EAR_FRESH", 900)                                              \
  ROW(XevrEarFreshTablet, XevrEar, L"XEVR_OBJ_EAR_FRESH_TABLET", 901)                                 \
  ROW(XevrEarSlabSurface, XevrEar, L"XEVR_OBJ_EAR_SLAB_SURFACE", 902)                                 \
  ROW(XevrEarSlabNet, XevrEar, L"XEVR_OBJ_EAR_SLAB_NET", 903)                                         \
  ROW(XevrEarSlabNetDistribution, XevrEar, L"XEVR_OBJ_EAR_SLAB_NET_DISTRIBUTION", 904)                \
  ROW(XevrAsTabletNumber, XevrAsTabletBase, L"XEVR_OBJ_AS_TABLET_NUMBER", 2000)                       \
  ROW(XevrAsTabletTable, XevrAsTabletBase, L"XEVR_OBJ_AS_TABLET_TABLE", 2001)                         \
  ROW(XevrAsSurfaceTabletNumber, XevrAsSurfaceTabletBase, L"XEVR_OBJ_AS_SURFACE_TABLET_NUMBER", 2002) \
  ROW(XevrAsSurfaceTabletTable, XevrAsSurfaceTabletBase, L"XEVR_OBJ_AS_SURFACE_TABLET_TABLE", 2003)   \
  ROW(XevrAsNetNumber, XevrAsNetBase, L"XEVR_OBJ_AS_NET_NUMBER", 2004)                                \
  ROW(XevrAsNetTable, XevrAsNetBase, L"XEVR_OBJ_AS_NET_TABLE", 2005)                                  \
  ROW(XEVRTableDrawObject, XevrObject, L"XEVRTABLEDRAWOBJECT", 750)                                   \
  ROW(XEVRTableDrawEntity, XevrObjectClientEntity, L"XEVRTABLEDRAWENTITY", 5750)                      \
  ROW(XevrRePointShape, XevrObject, L"XEVR_OBJ_RE_POINTSHAPE", 325)                                   \
  ROW(XevrFilterData, XevrObject, L"XEVR_OBJ_FILTER_DATA", 800)

// Hands the same row macro to all six groups; a new group has to be added here, or its classes are
// not declared. Rows depend on families, headers or earlier rows of their own group, so the groups
// themselves may change places. Nothing is put between the rows, so the macro passed in must bring
// its own comma or semicolon. Numbers have to stay distinct across all groups, not just within
// one, because a map from number to class could not tell two equal ones apart.
#define XEVR_TYPES(ROW)   \
  XEVR_BOUNDARIES(ROW)    \
  XEVR_SHAPES(ROW)        \
  XEVR_DISTRIBUTIONS(ROW) \
  XEVR_SLABS(ROW)         \
  XEVR_DESCRIPTIONS(ROW)  \
  XEVR_OTHERS(ROW)

// The families must be expanded first: XevrReBarSpiral, for one, needs XevrReBarBase complete.
// Both macros end in a semicolon, so none follows here. XEVR_DECLARE_TYPE does not use the name
// and number it is given; it only declares GetName and the two memory operators, and each row
// needs definitions for them. As operator new is noexcept, a null from it makes the new expression
// give null without running the constructor, so a caller has to test the result. The compiler sees
// each call as one line, and reports an error in any row here.
XEVR_FAMILIES(XEVR_DECLARE_FAMILY)
XEVR_TYPES(XEVR_DECLARE_TYPE)
