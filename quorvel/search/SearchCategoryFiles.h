#pragma once

#include "SearchHit.h"

// Every line of the 32 satellite list files in `folder` that contains `searchText`, ignoring
// case: by catalogue row, then in file order, one hit per line. A file that is missing or
// cannot be read gives no hits. Reads files only.
QList<SearchHit> SearchCategoryFiles(const QString& searchText, const QString& folder);
