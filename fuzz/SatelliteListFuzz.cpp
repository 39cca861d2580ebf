// The satellite list of three selected categories, their list files cut from the input at
// form feeds.
#include "CategoryCatalogue.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SatelliteList.h"

#include <algorithm>

namespace {
constexpr qsizetype Files = 3;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArrayView> files = FuzzInput::parts(FuzzInput(data, size).bytes(), Files);
    for (qsizetype row = 0; row < Files; ++row) {
        const QString name = QStringLiteral("lists/") + CategoryCatalogue::textFileName(row);
        if (row < files.size())
            FuzzFolder::write(name, files.at(row));
        else
            FuzzFolder::remove(name);
    }
    const SatelliteList list =
        SatelliteList::ofCategories(QList<bool>(Files, true), FuzzFolder::path() + "/lists/");
    fuzzExpect(list.satellites == std::count_if(list.entries.cbegin(), list.entries.cend(),
                                                SatelliteList::isSatelliteLine),
               "the count is that of the satellite lines listed");
    return 0;
}
