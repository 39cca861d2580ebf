// Reads an answer on standard input and writes the category file it gives on standard output, the
// objects left out on standard error: the download's conversion, for checks in other languages.
#include "CategoryAnswer.h"

#include <QFile>
#include <cstdio>

int main()
{
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly))
        return 2;
    QByteArray text;
    const CategoryAnswer answer =
        CategoryAnswer::of(in.readAll(), TleWriter::SixDigitNumbers::Letter,
                           [&text](QByteArrayView bytes) { text.append(bytes); });
    if (!answer.refusal().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(answer.refusal()));
        return 1;
    }
    out.write(text);
    std::fprintf(stderr, "%s", qPrintable(answer.leftOutReport(QStringLiteral("the answer"))));
    return 0;
}
