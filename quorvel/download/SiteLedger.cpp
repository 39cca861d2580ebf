/*
 * Keeps group and site records as JSON files named by a hash of their key, and reads them back
 * into what is known of a group or of a site's hold. Each record carries a stamp of wall time,
 * boot id and boot-clock milliseconds, from which its age is reckoned. A record that cannot be
 * read or dated is rewritten, aged on this boot's clock. A request runs through asking(), then
 * either notAsked(), which restores the record saved in before_, or answered(). refused() writes a
 * site's hold and released() removes it.
 */
#include "SiteLedger.h"

#include "Clock.h"
#include "ReplaceFileContents.h"
#include "TextLines.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Far above any record; a larger file is no record of ours.
constexpr qint64 MaxRecordBytes = 1024 * 1024;
const QString RecordSuffix = QStringLiteral(".json");
const QString AnswerSuffix = QStringLiteral(".body");
const QString SiteSuffix = QStringLiteral(".site.json");

// The hex digest is 64 characters, of which pathOf keeps the first 32.
QByteArray sha256Of(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

SiteLedger::SiteLedger(QString folder, const Clock& clock)
    : folder_(std::move(folder)), clock_(clock)
{}

QString SiteLedger::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1String("/quorvel/answers");
}

SiteLedger::Stamp SiteLedger::now() const
{
    // The wall time is kept in UTC, so a stamp read back compares alike whatever the local zone.
    return Stamp{clock_.now().toUTC(), clock_.bootId(), clock_.steadyMs()};
}

std::optional<qint64> SiteLedger::ageOf(const Stamp& stamp) const
{
    // Within the same boot the boot clock gives the age, unmoved by changes to the wall clock, and
    // a negative difference is clamped to 0. For example, bootMs 1,000,000 against steadyMs
    // 4,600,500 gives 3600 seconds. An empty boot id never matches.
    if (!stamp.boot.isEmpty() && stamp.boot == clock_.bootId())
        return std::max<qint64>(0, (clock_.steadyMs() - stamp.bootMs) / 1000);
    // Across boots only the wall clock is left, and a stamp ahead of it yields no age, which
    // callers settle as age 0.
    const qint64 age = stamp.wall.secsTo(clock_.now());
    if (age < 0)
        return std::nullopt;
    return age;
}

// Both the wall time and the boot-clock value move back by age, so ageOf on this boot reads the
// same age back. For example, an age of 600 takes 600,000 off bootMs.
SiteLedger::Stamp SiteLedger::agedStamp(qint64 age) const
{
    Stamp stamp = now();
    stamp.wall = stamp.wall.addSecs(-age);
    stamp.bootMs -= age * 1000;
    return stamp;
}

qint64 SiteLedger::ageOfDamaged(const QString& path) const
{
    const QDateTime changed = QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
    // A time ahead of the clock counts as now.
    return changed.isValid() ? std::max<qint64>(0, changed.secsTo(clock_.now())) : 0;
}

QJsonObject SiteLedger::toJson(const Stamp& stamp)
{
    // bootMs is stored as a JSON double, which is exact up to 2^53.
    return QJsonObject{{QStringLiteral("wall"), stamp.wall.toString(Qt::ISODateWithMs)},
                       {QStringLiteral("boot"), stamp.boot},
                       {QStringLiteral("bootMs"), double(stamp.bootMs)}};
}

std::optional<SiteLedger::Stamp> SiteLedger::stampOf(const QJsonObject& object)
{
    Stamp stamp;
    stamp.wall =
        QDateTime::fromString(object.value(QStringLiteral("wall")).toString(), Qt::ISODateWithMs);
    stamp.boot = object.value(QStringLiteral("boot")).toString();
    const QJsonValue bootMs = object.value(QStringLiteral("bootMs"));
    // A missing boot id is allowed and only sends ageOf to the wall clock; a bad wall time or a
    // non-numeric bootMs is no stamp.
    if (!stamp.wall.isValid() || !bootMs.isDouble())
        return std::nullopt;
    stamp.bootMs = qint64(bootMs.toDouble());
    return stamp;
}

QString SiteLedger::pathOf(const QString& text, const QString& suffix) const
{
    // The file name is the first 32 hex characters of the SHA-256 of the UTF-8 text.
    return folder_ + QLatin1Char('/') + QString::fromLatin1(sha256Of(text.toUtf8()).left(32)) +
           suffix;
}

QString SiteLedger::groupPath(const SiteKey& key) const
{
    // Site and group are joined by a newline, so a key's record and its kept answer share one hash
    // and differ only in suffix.
    return pathOf(key.site + QLatin1Char('\n') + key.group, RecordSuffix);
}

QString SiteLedger::answerPath(const SiteKey& key) const
{
    return pathOf(key.site + QLatin1Char('\n') + key.group, AnswerSuffix);
}

QString SiteLedger::sitePath(const QString& site) const
{
    return pathOf(site, SiteSuffix);
}

std::optional<QJsonObject> SiteLedger::read(const QString& path) const
{
    QFile file(path);
    // A file larger than MaxRecordBytes, one that cannot be opened, or one that is not a JSON
    // object reads as nothing, which callers treat as damage.
    if (file.size() > MaxRecordBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

bool SiteLedger::write(const QString& path, const QJsonObject& record)
{
    // The folder is made on every write, so a removed folder comes back; an empty result from
    // replaceFileContents counts as written.
    QDir().mkpath(folder_);
    return replaceFileContents(path, QJsonDocument(record).toJson(QJsonDocument::Compact))
        .isEmpty();
}

SiteLedger::Group SiteLedger::group(const SiteKey& key)
{
    const QString path = groupPath(key);
    // With no record the group is Open and has no times.
    if (!QFileInfo::exists(path))
        return Group{};
    const std::optional<QJsonObject> record = read(path);
    std::optional<Stamp> stamp;
    // The site and group inside the record must match the key, so a file holding another key's
    // record counts as damaged.
    if (record && record->value(QStringLiteral("site")).toString() == key.site &&
        record->value(QStringLiteral("group")).toString() == key.group)
        stamp = stampOf(record->value(QStringLiteral("asked")).toObject());
    Group group;
    // A damaged record's age runs from the file's modification time.
    std::optional<qint64> age = stamp ? ageOf(*stamp) : ageOfDamaged(path);
    if (!stamp || !age) {
        // Counted from now on this boot's clock, so that it holds two hours at the most.
        age = age.value_or(0);
        QJsonObject settled{{QStringLiteral("site"), key.site},
                            {QStringLiteral("group"), key.group},
                            {QStringLiteral("asked"), toJson(agedStamp(*age))}};
        // The answer entry carries over only from a record whose stamp could be read.
        if (stamp)
            settled.insert(QStringLiteral("answer"), record->value(QStringLiteral("answer")));
        write(path, settled);
    }
    // At or past IntervalSecs the group is returned Open, and its file is left on disk.
    if (*age >= IntervalSecs)
        return group;
    // The times are taken back from now by the age, so they read on the wall clock even when the
    // age came from the boot clock.
    group.askedAt = clock_.now().addSecs(-*age);
    group.askAgainAt = group.askedAt.addSecs(IntervalSecs);
    group.state = Group::State::AskedNothingKept;
    const QJsonObject answer =
        stamp ? record->value(QStringLiteral("answer")).toObject() : QJsonObject();
    // A record without an answer, and any damaged one, stays AskedNothingKept.
    if (answer.isEmpty())
        return group;
    std::optional<QByteArray> kept = TextLines::readBytes(answerPath(key));
    if (kept && double(kept->size()) == answer.value(QStringLiteral("bytes")).toDouble(-1) &&
        sha256Of(*kept) == answer.value(QStringLiteral("sha256")).toString().toLatin1()) {
        group.state = Group::State::Answered;
        group.answer = std::move(*kept);
    }
    return group;
}

std::optional<SiteHold> SiteLedger::hold(const QString& site)
{
    const QString path = sitePath(site);
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const std::optional<QJsonObject> record = read(path);
    std::optional<Stamp> stamp;
    if (record && record->value(QStringLiteral("site")).toString() == site)
        stamp = stampOf(record->value(QStringLiteral("held")).toObject());
    SiteHold hold;
    if (stamp) {
        hold.status = record->value(QStringLiteral("status")).toInt();
        hold.words = record->value(QStringLiteral("words")).toString();
        hold.siteText = record->value(QStringLiteral("siteText")).toString();
        hold.fileName = record->value(QStringLiteral("file")).toString();
    }
    // A hold with no stamp or a status of 0 is damaged, yet it still takes its times from the file
    // and holds like any other.
    hold.damaged = !stamp || hold.status == 0;
    std::optional<qint64> age = stamp ? ageOf(*stamp) : ageOfDamaged(path);
    if (!stamp || !age) {
        age = age.value_or(0);
        // A stamped record is rewritten whole with a fresh held stamp; a damaged one is replaced
        // by the site and the stamp alone.
        QJsonObject settled = stamp ? *record : QJsonObject{{QStringLiteral("site"), site}};
        settled.insert(QStringLiteral("held"), toJson(agedStamp(*age)));
        write(path, settled);
    }
    // Past the interval there is no hold, though the file stays.
    if (*age >= IntervalSecs)
        return std::nullopt;
    hold.arrivedAt = clock_.now().addSecs(-*age);
    hold.until = hold.arrivedAt.addSecs(IntervalSecs);
    return hold;
}

bool SiteLedger::asking(const SiteKey& key, const QString& address)
{
    const QString path = groupPath(key);
    QFile earlier(path);
    // The current bytes are saved for notAsked; a missing or unreadable record is saved as empty,
    // which means there was none.
    before_.insert(path, earlier.open(QIODevice::ReadOnly) ? earlier.readAll() : QByteArray());
    return write(path, QJsonObject{{QStringLiteral("site"), key.site},
                                   {QStringLiteral("group"), key.group},
                                   {QStringLiteral("address"), address},
                                   {QStringLiteral("asked"), toJson(now())}});
}

bool SiteLedger::notAsked(const SiteKey& key)
{
    const QString path = groupPath(key);
    const QByteArray earlier = before_.take(path);
    // Empty saved bytes, which is also what a key never passed to asking() finds, mean there was
    // no record, so it is removed; a file already gone counts as done.
    if (earlier.isEmpty())
        return QFile::remove(path) || !QFileInfo::exists(path);
    return replaceFileContents(path, earlier).isEmpty();
}

bool SiteLedger::answered(const SiteKey& key, const QString& address, const QByteArray* answer)
{
    // The request reached the site, so the earlier record is dropped and never restored.
    before_.remove(groupPath(key));
    QJsonObject record{{QStringLiteral("site"), key.site},
                       {QStringLiteral("group"), key.group},
                       {QStringLiteral("address"), address},
                       {QStringLiteral("asked"), toJson(now())}};
    // An answer that cannot be kept only means the file is left as it is until the two hours
    // are over; the request is counted all the same.
    if (answer && replaceFileContents(answerPath(key), *answer).isEmpty())
        record.insert(
            QStringLiteral("answer"),
            QJsonObject{{QStringLiteral("bytes"), double(answer->size())},
                        {QStringLiteral("sha256"), QString::fromLatin1(sha256Of(*answer))}});
    // The record is written after the body, so its answer entry names only a body that was
    // replaced.
    return write(groupPath(key), record);
}

bool SiteLedger::refused(const QString& site, SiteHold& hold)
{
    // The hold runs IntervalSecs from the current wall time, both in the caller's hold and in the
    // file.
    hold.arrivedAt = clock_.now();
    hold.until = hold.arrivedAt.addSecs(IntervalSecs);
    return write(sitePath(site), QJsonObject{{QStringLiteral("site"), site},
                                             {QStringLiteral("held"), toJson(now())},
                                             {QStringLiteral("status"), hold.status},
                                             {QStringLiteral("words"), hold.words},
                                             {QStringLiteral("siteText"), hold.siteText},
                                             {QStringLiteral("file"), hold.fileName}});
}

void SiteLedger::released(const QString& site)
{
    // A failed remove goes unreported.
    QFile::remove(sitePath(site));
}

void SiteLedger::settle()
{
    // syncfs flushes the whole file system holding the folder. A folder that cannot be opened is
    // skipped without a word.
    const int folder = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return;
    ::syncfs(folder);
    ::close(folder);
}
