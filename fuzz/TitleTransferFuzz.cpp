// The title transfer's reading: the first category's satellite list file and its pick file are
// the input cut at the first form feed. A title shown and transferred must show again.
#include "CategoryCatalogue.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "mervane/TitleTransfer.h"

namespace {
constexpr int Row = mervane::TitleTransfer::FirstCategory;

QString inFolder(const QString& name)
{
    return QStringLiteral("mervane/") + name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QList<QByteArrayView> files = FuzzInput::parts(FuzzInput(data, size).bytes(), 2);
    FuzzFolder::write(
        inFolder(CategoryCatalogue::ListFolder + CategoryCatalogue::textFileName(Row)),
        files.at(0));
    FuzzFolder::write(inFolder(CategoryCatalogue::pickFileName(Row)), files.value(1));

    const mervane::TitleTransfer transfer(
        ProgramFolder(FuzzFolder::path() + QStringLiteral("/mervane")));
    const mervane::TitleTransfer::Titles shown = transfer.showTitles();
    fuzzExpect(!shown.report.failed(), "the titles show");
    fuzzExpect(!transfer.transferTitles(shown.titles).failed(), "the titles transfer");
    const QString title = shown.titles.value(0);
    fuzzExpect(title.isEmpty() || transfer.showTitles().titles.value(0) == title,
               "a transferred title shows again");
    return 0;
}
