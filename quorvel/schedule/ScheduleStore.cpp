/*
 * Reads and writes one repeating schedule as a single group of entries in an INI file, through
 * IniFile. save writes every entry from the schedule and swaps the whole file in. load checks each
 * entry in turn and gives up at the first that does not read back as save writes it, naming that
 * entry in the fault text. The category files are kept by name and mapped back to rows of
 * CategoryCatalogue::textFileNames.
 */
#include "ScheduleStore.h"

#include "CategoryCatalogue.h"
#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Every key lives under this group, joined as "RepeatingSchedule/Key"; a file without the group
// holds no schedule.
const QString Group = QStringLiteral("RepeatingSchedule");
const QString FilesKey = QStringLiteral("Files");
const QString FormatKey = QStringLiteral("Format");
const QString FolderKey = QStringLiteral("Folder");
const QString TimeKey = QStringLiteral("Time");
const QString NextDateKey = QStringLiteral("NextDate");
const QString LastRunKey = QStringLiteral("LastRun");
const QString RetryAtKey = QStringLiteral("RetryAt");
const QString FailedTriesKey = QStringLiteral("FailedTries");
const QString VersionKey = QStringLiteral("Version");
// Whole seconds, zero-padded: a time of 7:05 is kept as "07:05:00".
const QString TimeForm = QStringLiteral("HH:mm:ss");
// Raised when the entries change meaning; a file from a later quorvel is left alone.
constexpr int Version = 1;

// Maps stored file names back to catalogue rows. Any name the catalogue lacks, or a list naming
// none, rejects the whole list, while a name given twice just marks its row again.
std::optional<QList<bool>> selectedRows(const QStringList& files)
{
    const QStringList names = CategoryCatalogue::textFileNames();
    QList<bool> selected(names.size(), false);
    for (const QString& file : files) {
        const qsizetype row = names.indexOf(file);
        if (row < 0)
            return std::nullopt;
        selected[row] = true;
    }
    if (!selected.contains(true))
        return std::nullopt;
    return selected;
}
} // namespace

ScheduleStore::ScheduleStore(QString path) : path_(std::move(path)) {}

QString ScheduleStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/quorvel/quorvel.conf");
}

bool ScheduleStore::isSoundFolder(const QString& folder)
{
    // Only a full path passes; the check looks at the text alone, not at the disk.
    if (!QDir::isAbsolutePath(folder))
        return false;
    for (const QChar c : folder) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    // Splitting on '/' finds ".." only as a whole part: "/a/../b" fails while "/a/b..c" passes.
    return !folder.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

std::optional<RepeatingSchedule> ScheduleStore::load(QString* fault) const
{
    // Records why, when the caller asked, and drops the schedule.
    const auto unsound = [fault](const QString& why) -> std::optional<RepeatingSchedule> {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    // No file means no schedule and no fault.
    if (path_.isEmpty() || !QFile::exists(path_))
        return std::nullopt;
    IniFile::Status status = IniFile::Status::Read;
    const IniFile settings = IniFile::read(path_, &status);
    if (status != IniFile::Status::Read)
        return unsound(QCoreApplication::translate("ScheduleStore", "the file %1")
                           .arg(IniFile::whyNotRead(status)));
    // The file is quorvel's alone: anything in it but a schedule is damage.
    if (!settings.groups().contains(Group)) {
        QFile file(path_);
        // A file that is empty or only whitespace in its first 64 KiB counts as none stored rather
        // than damaged.
        if (file.open(QIODevice::ReadOnly) && !file.read(64 * 1024).trimmed().isEmpty())
            return unsound(QCoreApplication::translate(
                "ScheduleStore", "it holds no daily download that quorvel can read"));
        return std::nullopt;
    }
    const auto entry = [&settings](const QString& key) {
        return settings.text(Group + QLatin1Char('/') + key);
    };
    const QString named = QCoreApplication::translate(
        "ScheduleStore", "its entry %1 is missing or not as quorvel writes it");

    bool versionRead = true;
    // A file without a Version entry is read as the current version; one whose entry is not a
    // number is rejected.
    const QString versionText = settings.contains(Group + QLatin1Char('/') + VersionKey)
                                    ? entry(VersionKey).value_or(QString())
                                    : QString::number(Version);
    const int version = versionText.toInt(&versionRead);
    if (!versionRead)
        return unsound(named.arg(VersionKey));
    // Earlier versions pass on to the entry checks below.
    if (version > Version)
        return unsound(QCoreApplication::translate("ScheduleStore",
                                                   "it was written by a later version of quorvel"));
    RepeatingSchedule schedule;
    // A missing Files list reads as empty, which selectedRows rejects.
    const std::optional<QList<bool>> selected =
        selectedRows(settings.list(Group + QLatin1Char('/') + FilesKey).value_or(QStringList()));
    if (!selected)
        return unsound(named.arg(FilesKey));
    schedule.choices.selected = *selected;
    const QString format = entry(FormatKey).value_or(QString());
    if (format != QLatin1String("txt") && format != QLatin1String("tle"))
        return unsound(named.arg(FormatKey));
    schedule.choices.extension =
        format == QLatin1String("txt") ? FileExtension::Txt : FileExtension::Tle;
    schedule.choices.folder = entry(FolderKey).value_or(QString());
    if (!isSoundFolder(schedule.choices.folder))
        return unsound(named.arg(FolderKey));
    // Parsed with the same form save uses, so "7:05" or "07:05" without seconds is rejected.
    schedule.time = QTime::fromString(entry(TimeKey).value_or(QString()), TimeForm);
    if (!schedule.time.isValid())
        return unsound(named.arg(TimeKey));
    schedule.nextDate = QDate::fromString(entry(NextDateKey).value_or(QString()), Qt::ISODate);
    if (!schedule.nextDate.isValid())
        return unsound(named.arg(NextDateKey));
    // LastRun is optional: it must parse only when its key is there.
    if (settings.contains(Group + QLatin1Char('/') + LastRunKey)) {
        const QDateTime lastRun =
            QDateTime::fromString(entry(LastRunKey).value_or(QString()), Qt::ISODate);
        if (!lastRun.isValid())
            return unsound(named.arg(LastRunKey));
        schedule.lastRun = lastRun;
    }
    // RetryAt and FailedTries come together: a retry needs at least one counted failure, and
    // FailedTries without RetryAt is itself rejected.
    if (settings.contains(Group + QLatin1Char('/') + RetryAtKey)) {
        const QDateTime retryAt =
            QDateTime::fromString(entry(RetryAtKey).value_or(QString()), Qt::ISODate);
        if (!retryAt.isValid())
            return unsound(named.arg(RetryAtKey));
        bool isNumber = false;
        const int failedTries = entry(FailedTriesKey).value_or(QString()).toInt(&isNumber);
        if (!isNumber || failedTries < 1)
            return unsound(named.arg(FailedTriesKey));
        schedule.retryAt = retryAt;
        schedule.failedTries = failedTries;
    } else if (settings.contains(Group + QLatin1Char('/') + FailedTriesKey)) {
        return unsound(named.arg(FailedTriesKey));
    }
    return schedule;
}

bool ScheduleStore::save(const RepeatingSchedule& schedule) const
{
    // An empty path keeps nothing, reported as a failed save.
    if (path_.isEmpty())
        return false;
    QStringList files;
    // Each selected row is kept by its catalogue file name, so load finds rows by name rather than
    // by position.
    for (int row = 0; row < schedule.choices.selected.size(); ++row) {
        if (schedule.choices.selected[row])
            files << CategoryCatalogue::textFileName(row);
    }
    const auto key = [](const QString& name) { return Group + QLatin1Char('/') + name; };
    IniFile settings;
    // Version is written on every save, so a file from this code names its version to load.
    settings.setText(key(VersionKey), QString::number(Version));
    settings.setList(key(FilesKey), files);
    settings.setText(key(FormatKey), suffixOf(schedule.choices.extension));
    settings.setText(key(FolderKey), schedule.choices.folder);
    settings.setText(key(TimeKey), schedule.time.toString(TimeForm));
    settings.setText(key(NextDateKey), schedule.nextDate.toString(Qt::ISODate));
    if (schedule.lastRun)
        // In UTC: a local time in the hour that the clocks repeat would read back an hour off.
        settings.setText(key(LastRunKey), schedule.lastRun->toUTC().toString(Qt::ISODateWithMs));
    // FailedTries is written only beside RetryAt, matching the pairing that load insists on.
    if (schedule.retryAt) {
        settings.setText(key(RetryAtKey), schedule.retryAt->toUTC().toString(Qt::ISODateWithMs));
        settings.setText(key(FailedTriesKey), QString::number(schedule.failedTries));
    }
    // Written whole and swapped in: the file is quorvel's alone, and a cut write leaves the
    // schedule before it.
    if (!QDir().mkpath(QFileInfo(path_).absolutePath()))
        return false;
    QSaveFile file(path_);
    // The && stops at the first failure; without commit, QSaveFile discards its temporary file and
    // the old file stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(settings.toText()) >= 0 && file.commit();
}

void ScheduleStore::remove() const
{
    // Nothing stored: no file is left to hold nothing.
    if (!path_.isEmpty())
        QFile::remove(path_);
}
