// The search scan: the input's first line is the search text, the rest the list files of the
// first three categories, cut at form feeds. Its fast paths must find exactly the lines that
// decoding every line and comparing in lower case finds, a six-digit number sought and shown as
// the satellite lists hold it.
#include "CatalogueNumber.h"
#include "CategoryCatalogue.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SearchCategoryFiles.h"
#include "TextLines.h"

namespace {
constexpr int Files = 3;

QList<SearchHit> linesHolding(const QString& searchText, const QList<QByteArrayView>& files)
{
    const QString wanted =
        CatalogueNumber::letterFormOf(searchText.trimmed()).value_or(searchText).toLower();
    QList<SearchHit> hits;
    for (qsizetype row = 0; row < files.size(); ++row) {
        const QString name = CategoryCatalogue::textFileName(static_cast<int>(row));
        for (const QString& line : TextLines::split(files.at(row))) {
            if (line.toLower().contains(wanted))
                hits.append({name + QLatin1Char(' ') + CatalogueNumber::shownInEntry(line),
                             static_cast<qint32>(row)});
        }
    }
    return hits;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QList<QByteArrayView> files = FuzzInput::parts(input.afterFirstLine(), Files);
    FuzzFolder::writeRows(QStringLiteral("search"), CategoryCatalogue::textFileName, Files, files);
    const QString searchText = TextLines::decodeLine(input.firstLine());
    fuzzExpect(SearchCategoryFiles(searchText, FuzzFolder::path() + QStringLiteral("/search")) ==
                   linesHolding(searchText, files),
               "the scan finds the lines that hold the text, ignoring case");
    return 0;
}
