// An answer of the site as the download turns it into a category file: read as OMM (CSV or JSON)
// and each row written as an element set, or kept as element text.
#include "CategoryAnswer.h"
#include "ElementData.h"
#include "FuzzExpect.h"
#include "FuzzInput.h"
#include "OmmReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = FuzzInput(data, size).bytes().toByteArray();
    const CategoryAnswer answer = CategoryAnswer::of(body, TleWriter::SixDigitNumbers::Letter);
    if (!answer.refusal().isEmpty()) {
        fuzzExpect(answer.text().isEmpty(), "a refused answer gives no text");
        return 0;
    }
    fuzzExpect(countElementSets(answer.text()) == answer.sets(), "every set written is counted");
    if (OmmReader::formOf(body) != OmmReader::Form::NotOmm)
        fuzzExpect(answer.text().count("\r\n") == 3 * answer.sets(),
                   "each object written takes three lines");
    return 0;
}
