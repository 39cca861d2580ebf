// The picker's extraction from the element files of the first three categories, cut from the
// input at form feeds: one pick line per name line.
#include "CategoryCatalogue.h"
#include "FuzzExpect.h"
#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "SatellitePicks.h"
#include "TextLines.h"
#include "picker/PickRun.h"

#include <algorithm>

namespace {
// Three parts, each written as one category row's element file, and three rows checked afterwards.
constexpr int Files = 3;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fewer than two form feeds give fewer than three parts, and writeRows then removes the
    // element files of the rows left without one.
    const QList<QByteArrayView> files = FuzzInput::parts(FuzzInput(data, size).bytes(), Files);
    FuzzFolder::writeRows(QStringLiteral("picker"), CategoryCatalogue::elementFileName, Files,
                          files);
    // An empty part list removes every row's pick file, so only what this run writes is checked
    // afterwards.
    FuzzFolder::writeRows(QStringLiteral("picker"), CategoryCatalogue::pickFileName, Files, {});
    const ProgramFolder folder(FuzzFolder::path() + QStringLiteral("/picker"));
    fuzzExpect(!picker::PickRun(picker::ElementFolders({folder.path()}), folder).run().failed(),
               "every category is picked");

    for (int row = 0; row < files.size(); ++row) {
        const QList<QByteArrayView> lines = TextLines::splitBytes(files.at(row));
        // Counted from the bytes this target wrote rather than from a file read back, so the count
        // does not rest on the code under test.
        const qsizetype names =
            std::count_if(lines.cbegin(), lines.cend(),
                          [](QByteArrayView line) { return SatellitePicks::isNameLine(line); });
        // An absent or unreadable pick file is compared as empty text.
        const std::optional<QByteArray> picked =
            TextLines::readBytes(folder.file(CategoryCatalogue::pickFileName(row)));
        fuzzExpect(TextLines::splitBytes(picked.value_or(QByteArray())).size() == names,
                   "one pick line per name line");
    }
    return 0;
}
