#include "DownloadRun.h"

#include "CategoryCatalogue.h"
#include "DownloadChoices.h"
#include "DownloadStatus.h"
#include "HttpClient.h"
#include "PromptService.h"
#include "ReplaceFileContents.h"
#include "TargetFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString CombinedName = QStringLiteral("alldat.txt");

bool isSelected(const DownloadChoices& choices, int row)
{
    return choices.selected.value(row, false);
}

QString sizeOf(const QString& path)
{
    return QString::number(QFileInfo(TargetFolder::onDisk(path)).size());
}
} // namespace

DownloadRun::DownloadRun(HttpClient& http, PromptService& prompts, DownloadAddresses addresses,
                         DownloadStatus& status)
    : http_(http), prompts_(prompts), addresses_(std::move(addresses)), status_(status)
{}

QString DownloadRun::finalLine(int selected, int failed)
{
    if (failed == 0)
        return QStringLiteral("All selected downloads completed");
    if (failed < selected)
        return QStringLiteral("%1 of %2 selected downloads failed; the rest completed")
            .arg(failed)
            .arg(selected);
    if (selected == 1)
        return QStringLiteral("The selected download failed; the run completed");
    return QStringLiteral("All %1 selected downloads failed; the run completed").arg(selected);
}

QString DownloadRun::combinedQuestion(const QString& folder)
{
    return QStringLiteral("You have selected to download the TLE file alldat, this file is over "
                          "1MB in size and is likely to take a long time to download, it is also "
                          "being downloaded from a different site to all the other files, ") +
           folder + QStringLiteral(", do you wish to continue?");
}

bool DownloadRun::asksToStop(int httpStatus)
{
    return httpStatus == 403 || httpStatus == 429 || httpStatus / 100 == 5;
}

void DownloadRun::run(const DownloadChoices& choices)
{
    status_.show();
    status_.setText(QString());
    TargetFolder target(choices.installFolder, choices.folderText);
    if (target.folderText() != choices.folderText && choices.showFolderText)
        choices.showFolderText(target.folderText());

    int selected = 0;
    int failed = 0;
    bool stopped = false;
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        if (!isSelected(choices, row))
            continue;
        ++selected;
        if (stopped) {
            ++failed;
            continue;
        }
        const QString address = addresses_.ofRow(row);
        status_.append(QStringLiteral("Downloading ") + CrLf + address);
        status_.showEnd();
        const HttpResponse response = http_.fetch(address);
        const QString folder = target.forSaving();
        if (!response.ok) {
            ++failed;
            status_.append(CrLf + QStringLiteral("Download from ") + address +
                           QStringLiteral(" failed: ") + response.error + CrLf + CrLf);
            if (asksToStop(response.status)) {
                stopped = true;
                status_.append(QStringLiteral("The site asks clients to stop after this answer, "
                                              "so this run fetches nothing more") +
                               CrLf + CrLf);
            }
            continue;
        }
        const Saved saved = save(folder, CategoryCatalogue::textFileName(row), response.body,
                                 choices.textExtension());
        if (!saved.ok) {
            ++failed;
            status_.append(CrLf + QStringLiteral("Saving ") + saved.path +
                           QStringLiteral(" failed: ") + saved.error + CrLf + CrLf);
            continue;
        }
        status_.append(CrLf + QStringLiteral("File download to ") + saved.path +
                       QStringLiteral(" complete. File size: ") + sizeOf(saved.path) + CrLf + CrLf);
    }
    status_.append(finalLine(selected, failed));
    status_.showEnd();
    removeEmptyCategoryFiles(target.current());

    if (!stopped && isSelected(choices, CategoryCatalogue::CombinedRow))
        fetchCombined(target, choices);
}

void DownloadRun::fetchCombined(TargetFolder& target, const DownloadChoices& choices)
{
    if (!prompts_.askYesNo(QString(), combinedQuestion(addresses_.combinedFolder())))
        return;
    status_.close();
    const QString address = addresses_.combined();
    const HttpResponse response = http_.fetch(address);
    const QString folder = target.forSaving();
    if (!response.ok) {
        prompts_.inform(QString(), QStringLiteral("Download of ") + CombinedName +
                                       QStringLiteral(" from ") + address +
                                       QStringLiteral(" failed: ") + response.error);
        return;
    }
    const Saved saved = save(folder, CombinedName, response.body, choices.textExtension());
    if (!saved.ok) {
        prompts_.inform(QString(), QStringLiteral("Saving ") + saved.path +
                                       QStringLiteral(" failed: ") + saved.error);
        return;
    }
    prompts_.inform(QString(), QStringLiteral("Download of ") + CombinedName +
                                   QStringLiteral(" completed from ") + address +
                                   QStringLiteral(" filesize of ") + sizeOf(saved.path));
}

DownloadRun::Saved DownloadRun::save(const QString& folder, const QString& textFileName,
                                     const QByteArray& body, bool textExtension)
{
    const QString writtenPath = folder + textFileName;
    Saved saved;
    saved.path = CategoryCatalogue::withExtension(
        writtenPath, textExtension ? QStringLiteral("txt") : QStringLiteral("tle"));
    saved.error = replaceFileContents(TargetFolder::onDisk(saved.path), body);
    if (!saved.error.isEmpty())
        return saved;
    // The stored file has taken the place of the one under the text file name.
    if (saved.path != writtenPath)
        QFile::remove(TargetFolder::onDisk(writtenPath));
    saved.ok = true;
    return saved;
}

void DownloadRun::removeEmptyCategoryFiles(const QString& folder)
{
    for (int row = CategoryCatalogue::FirstSiteRow; row < CategoryCatalogue::RowCount; ++row) {
        for (const QString& name :
             {CategoryCatalogue::textFileName(row), CategoryCatalogue::elementFileName(row)}) {
            const QString path = TargetFolder::onDisk(folder + name);
            const QFileInfo file(path);
            if (file.isFile() && file.size() == 0)
                QFile::remove(path);
        }
    }
}
