#include "ScheduleStore.h"

#include "CategoryCatalogue.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString Group = QStringLiteral("RepeatingSchedule");
const QString FilesKey = QStringLiteral("Files");
const QString FormatKey = QStringLiteral("Format");
const QString FolderKey = QStringLiteral("Folder");
const QString TimeKey = QStringLiteral("Time");
const QString NextDateKey = QStringLiteral("NextDate");
const QString LastRunKey = QStringLiteral("LastRun");
const QString VersionKey = QStringLiteral("Version");
const QString TimeForm = QStringLiteral("HH:mm:ss");
// Raised when the entries change meaning; a file from a later quorvel is left alone.
constexpr int Version = 1;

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
    if (!QDir::isAbsolutePath(folder))
        return false;
    for (const QChar c : folder) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return !folder.split(QLatin1Char('/')).contains(QLatin1String(".."));
}

std::optional<RepeatingSchedule> ScheduleStore::load(QString* fault) const
{
    const auto unsound = [fault](const QString& why) -> std::optional<RepeatingSchedule> {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    if (path_.isEmpty() || !QFile::exists(path_))
        return std::nullopt;
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return unsound(QStringLiteral("the file cannot be read"));
    if (settings.status() != QSettings::NoError)
        return unsound(QStringLiteral("the file is not a settings file"));
    // The file is quorvel's alone: anything in it but a schedule is damage.
    if (!settings.childGroups().contains(Group)) {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly) && !file.read(64 * 1024).trimmed().isEmpty())
            return unsound(QStringLiteral("it holds no daily download that quorvel can read"));
        return std::nullopt;
    }
    settings.beginGroup(Group);
    const QString named = QStringLiteral("its entry %1 is missing or not as quorvel writes it");

    bool versionRead = true;
    const int version = settings.value(VersionKey, Version).toInt(&versionRead);
    if (!versionRead)
        return unsound(named.arg(VersionKey));
    if (version > Version)
        return unsound(QStringLiteral("it was written by a later version of quorvel"));
    RepeatingSchedule schedule;
    const std::optional<QList<bool>> selected =
        selectedRows(settings.value(FilesKey).toStringList());
    if (!selected)
        return unsound(named.arg(FilesKey));
    schedule.choices.selected = *selected;
    const QString format = settings.value(FormatKey).toString();
    if (format != QLatin1String("txt") && format != QLatin1String("tle"))
        return unsound(named.arg(FormatKey));
    schedule.choices.txt = format == QLatin1String("txt");
    schedule.choices.tle = !schedule.choices.txt;
    schedule.choices.folder = settings.value(FolderKey).toString();
    if (!isSoundFolder(schedule.choices.folder))
        return unsound(named.arg(FolderKey));
    schedule.time = QTime::fromString(settings.value(TimeKey).toString(), TimeForm);
    if (!schedule.time.isValid())
        return unsound(named.arg(TimeKey));
    schedule.nextDate = QDate::fromString(settings.value(NextDateKey).toString(), Qt::ISODate);
    if (!schedule.nextDate.isValid())
        return unsound(named.arg(NextDateKey));
    if (settings.contains(LastRunKey)) {
        const QDateTime lastRun =
            QDateTime::fromString(settings.value(LastRunKey).toString(), Qt::ISODate);
        if (!lastRun.isValid())
            return unsound(named.arg(LastRunKey));
        schedule.lastRun = lastRun;
    }
    return schedule;
}

bool ScheduleStore::save(const RepeatingSchedule& schedule) const
{
    if (path_.isEmpty())
        return false;
    QStringList files;
    for (int row = 0; row < schedule.choices.selected.size(); ++row) {
        if (schedule.choices.selected[row])
            files << CategoryCatalogue::textFileName(row);
    }
    QSettings settings(path_, QSettings::IniFormat);
    settings.remove(Group);
    settings.beginGroup(Group);
    settings.setValue(VersionKey, Version);
    settings.setValue(FilesKey, files);
    settings.setValue(FormatKey,
                      schedule.choices.txt ? QStringLiteral("txt") : QStringLiteral("tle"));
    settings.setValue(FolderKey, schedule.choices.folder);
    settings.setValue(TimeKey, schedule.time.toString(TimeForm));
    settings.setValue(NextDateKey, schedule.nextDate.toString(Qt::ISODate));
    if (schedule.lastRun)
        // In UTC: a local time in the hour that the clocks repeat would read back an hour off.
        settings.setValue(LastRunKey, schedule.lastRun->toUTC().toString(Qt::ISODateWithMs));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void ScheduleStore::remove() const
{
    // Nothing stored: no file is made just to hold nothing.
    if (path_.isEmpty() || !QFile::exists(path_))
        return;
    QSettings settings(path_, QSettings::IniFormat);
    settings.remove(Group);
    settings.sync();
}
