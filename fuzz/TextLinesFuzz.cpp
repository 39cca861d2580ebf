// The line reader every program reads its text files with.
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes = FuzzInput(data, size).bytes();
    const QStringList lines = TextLines::split(bytes);
    // Decoding to text must neither merge nor split lines, so the string and byte splitters must
    // give the same number of lines.
    fuzzExpect(lines.size() == TextLines::splitBytes(bytes).size(),
               "decoding keeps the number of lines");
    for (const QString& line : lines) {
        fuzzExpect(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                   "no line holds a line end");
    }
    fuzzExpect(TextLines::readFile(FuzzFolder::write(QStringLiteral("lines.txt"), bytes)) == lines,
               "a file reads as its bytes split");
    // Whatever encode puts between or after the lines must split away again, leaving exactly the
    // same list with no line added or lost.
    fuzzExpect(TextLines::split(TextLines::encode(lines)) == lines,
               "written lines read back the same");
    return 0;
}
