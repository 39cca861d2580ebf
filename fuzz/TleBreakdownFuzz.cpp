// The breakdown's lookup: the input's first line is the selected satellite entry, the rest the
// category's element file in the sky-chart program's satellite folder.
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "TargetFolder.h"
#include "TextLines.h"
#include "TleBreakdown.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    FuzzFolder::write(TargetFolder::SatelliteSubfolder + QStringLiteral("amateur.tle"),
                      input.afterFirstLine());
    const QStringList entries = {QStringLiteral("Amateur Radio amateur.txt"),
                                 TextLines::decodeLine(input.firstLine())};
    const TleBreakdown breakdown =
        TleBreakdown::of(entries, {1}, {QStringLiteral("amateur.txt")}, FuzzFolder::path(),
                         QDateTime(QDate(2018, 1, 25), QTime(0, 0), Qt::UTC));
    fuzzExpect(breakdown.text.isEmpty() != breakdown.message.isEmpty(),
               "a breakdown either shows text or says why not");
    return 0;
}
