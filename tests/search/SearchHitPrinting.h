#pragma once

#include "QStringPrinting.h"
#include "SearchHit.h"

// Lets failing expectations show hits as text rather than as bytes.
inline void PrintTo(const SearchHit& hit, std::ostream* out)
{
    *out << '{' << hit.categoryIndex << ", ";
    PrintTo(hit.text, out);
    *out << '}';
}
