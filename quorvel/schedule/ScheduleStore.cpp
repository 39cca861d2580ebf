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
const QString TimeForm = QStringLiteral("HH:mm:ss");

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

std::optional<RepeatingSchedule> ScheduleStore::load() const
{
    if (path_.isEmpty() || !QFile::exists(path_))
        return std::nullopt;
    QSettings settings(path_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    settings.beginGroup(Group);

    RepeatingSchedule schedule;
    const std::optional<QList<bool>> selected =
        selectedRows(settings.value(FilesKey).toStringList());
    if (!selected)
        return std::nullopt;
    schedule.choices.selected = *selected;
    const QString format = settings.value(FormatKey).toString();
    if (format != QLatin1String("txt") && format != QLatin1String("tle"))
        return std::nullopt;
    schedule.choices.txt = format == QLatin1String("txt");
    schedule.choices.tle = !schedule.choices.txt;
    schedule.choices.folder = settings.value(FolderKey).toString();
    if (!isSoundFolder(schedule.choices.folder))
        return std::nullopt;
    schedule.time = QTime::fromString(settings.value(TimeKey).toString(), TimeForm);
    schedule.nextDate = QDate::fromString(settings.value(NextDateKey).toString(), Qt::ISODate);
    if (!schedule.time.isValid() || !schedule.nextDate.isValid())
        return std::nullopt;
    if (settings.contains(LastRunKey)) {
        const QDateTime lastRun =
            QDateTime::fromString(settings.value(LastRunKey).toString(), Qt::ISODate);
        if (!lastRun.isValid())
            return std::nullopt;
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
    settings.setValue(FilesKey, files);
    settings.setValue(FormatKey,
                      schedule.choices.txt ? QStringLiteral("txt") : QStringLiteral("tle"));
    settings.setValue(FolderKey, schedule.choices.folder);
    settings.setValue(TimeKey, schedule.time.toString(TimeForm));
    settings.setValue(NextDateKey, schedule.nextDate.toString(Qt::ISODate));
    if (schedule.lastRun)
        settings.setValue(LastRunKey, schedule.lastRun->toString(Qt::ISODateWithMs));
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
