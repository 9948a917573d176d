#pragma once

#include "Tessary/GzDbObjectId.h"

// Section symbol styles are matched across drawings by user name, with regard to case. Both functions answer
// eKeyNotFound when there is no such style, write their result only on success, and leave the working database as it
// was. Not exported.

Gzad::ErrorStatus FindSectionStyleIdByName(const wchar_t* userName, GzDbDatabase* database, GzDbObjectId* result);

// eNoDatabase when either database is null.
Gzad::ErrorStatus MapSectionStyleId(GzDbDatabase* sourceDatabase, GzDbObjectId sourceId,
                                    GzDbDatabase* destinationDatabase, GzDbObjectId* result);
