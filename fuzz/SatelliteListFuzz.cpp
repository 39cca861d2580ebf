// The satellite list of three selected categories, their list files cut from the input at
// form feeds.
#include "CategoryCatalogue.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SatelliteList.h"

#include <algorithm>

namespace {
constexpr int Files = 3;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArrayView> files = FuzzInput::parts(FuzzInput(data, size).bytes(), Files);
    FuzzFolder::writeRows(QStringLiteral("lists"), CategoryCatalogue::textFileName, Files, files);
    const SatelliteList list =
        SatelliteList::ofCategories(QList<bool>(Files, true), FuzzFolder::path() + "/lists/");
    fuzzExpect(list.satellites == std::count_if(list.entries.cbegin(), list.entries.cend(),
                                                SatelliteList::isSatelliteLine),
               "the count is that of the satellite lines listed");
    return 0;
}
