// An answer of the site as the download turns it into a category file: read as OMM (CSV or JSON)
// and each row written as an element set, or kept as element text.
#include "CategoryAnswer.h"
#include "ElementData.h"
#include "FuzzExpect.h"
#include "FuzzInput.h"
#include "OmmReader.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = FuzzInput(data, size).bytes().toByteArray();
    QByteArray text;
    const CategoryAnswer answer =
        CategoryAnswer::of(body, TleWriter::SixDigitNumbers::Letter,
                           [&text](QByteArrayView bytes) { text.append(bytes); });
    if (!answer.refusal().isEmpty())
        return 0;
    fuzzExpect(countElementSets(text) == answer.sets(), "every set written is counted");
    if (OmmReader::formOf(body) == OmmReader::Form::NotOmm)
        return 0;
    fuzzExpect(text.count("\r\n") == 3 * answer.sets(), "each object written takes three lines");
    // Other programs read the names: 24 columns of printable ASCII, whatever was sent.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype name = 0; name + 1 < lines.size(); name += 3)
        fuzzExpect(lines[name].size() == 25 && lines[name].endsWith('\r') &&
                       std::all_of(lines[name].cbegin(), lines[name].cend() - 1,
                                   [](char c) { return c >= 0x20 && c < 0x7F; }),
                   "a name line holds 24 printable ASCII characters");
    return 0;
}
