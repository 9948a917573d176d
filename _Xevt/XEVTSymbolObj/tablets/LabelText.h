#pragma once

#include "Tessary/GzDbText.h"
#include "XEVTSymbolObj/records/XevtAStyleDescText.h"

// The texts of the numbered symbols. `factor` turns paper lengths into model lengths.

// Preceded by the code of the font that the record's kind of number needs, if it needs one.
XEVTString WithNumberFont(const XEVTString& label, const XevtAStyleDescText& record);

// A level text that is centred on the origin, in the record's style, height and colour.
GzDbMText CentredLabel(const XEVTString& contents, const XevtAStyleDescText& record, double factor);

// The width and height of that text.
GzGeVector2d LabelSize(const XEVTString& contents, const XevtAStyleDescText& record, double factor);
