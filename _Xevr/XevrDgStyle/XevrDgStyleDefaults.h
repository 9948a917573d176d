#pragma once

class XevrDgStyle;

// The two steps of XevrDgUtil::_protected::InitializeXevrDgStyleByDefaults that older data needs too. The lengths are
// millimetres, or inches in an imperial job. Not exported.
void InitializeDimensioningByDefaults(XevrDgStyle& style);
void InitializeReinfDescByDefaults(XevrDgStyle& style);
