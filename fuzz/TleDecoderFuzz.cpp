// Element lines as read from a file: each line decoded with the two after it, the way the
// breakdown decodes a name line's set and checks it, and each epoch slot formatted.
#include "FuzzExpect.h"
#include "FuzzInput.h"
#include "LocaleText.h"
#include "TextLines.h"
#include "TleDecoder.h"
#include "TleTrustReport.h"

namespace {
const QDateTime Now(QDate(2018, 1, 25), QTime(0, 0), Qt::UTC);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList lines = TextLines::split(FuzzInput(data, size).bytes());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& name = lines.at(i);
        const QString line1 = lines.value(i + 1);
        const QString line2 = lines.value(i + 2);
        DecodeTle(name, line2, DecodeTle(name, line1, QString()));
        fuzzExpect(TleTrustReport::of(line1, line2, Now).count(QStringLiteral("\r\n")) == 8,
                   "the checks of a set take nine lines");
        fuzzExpect(LocaleText::current()
                       .readDate(formatTleEpoch(cutTleField(name, TleField::UDD)))
                       .has_value(),
                   "an epoch reads as a date");
    }
    return 0;
}
