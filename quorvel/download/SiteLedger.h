#pragma once

#include "SiteHold.h"
#include "SiteKey.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

class Clock;

// What the catalogue site was asked and what it answered, per site and group, kept on disk
// beside the run lock and shared by every quorvel of the user: the window, the tray and the
// command line. It keeps a group's answer as it came, so that a file can be written from it
// with the settings of the day, and the site's last answer other than a file.
//
// Two hours are measured on the boot clock within one boot of the machine, which setting the
// wall clock does not move, and on the wall clock across boots, where a time ahead of the
// clock counts as now: a clock set right or wrong holds a request back two hours at most and
// never lets one through early. A record that cannot be read counts as written when its file
// last changed, so that damage never leads to a request within the two hours.
//
// Records are written through the suite's one safe way of replacing a file, left to the system
// to write back; settle() waits for the disk once, at the end of a run.
class SiteLedger
{
public:
    // The site updates its data this often and refuses a repeat within it: its rule, no setting.
    static constexpr qint64 IntervalSecs = 2 * 60 * 60;

    // What is known of one group.
    struct Group
    {
        enum class State
        {
            // Not asked within the two hours, as far as anyone knows: it may be asked.
            Open,
            // Answered whole within the two hours; its answer is kept.
            Answered,
            // Asked within the two hours, with no whole answer kept: a time-out, a run killed,
            // a damaged record or kept answer.
            AskedNothingKept,
        };
        State state = State::Open;
        QByteArray answer; // for Answered
        QDateTime askedAt; // on this machine's clock as it stands now
        QDateTime askAgainAt;
    };

    SiteLedger(QString folder, const Clock& clock);
    // $XDG_CACHE_HOME/quorvel/answers
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    Group group(const SiteKey& key);
    // The hold of the site after an answer other than a file, while it lasts.
    std::optional<SiteHold> hold(const QString& site);

    // Each write says whether it was kept; one that was not leaves the ledger unable to keep
    // the site's rules, which its caller must heed.
    //
    // A request for the group is about to go out: counted from now, should the run end before
    // its answer is kept.
    bool asking(const SiteKey& key, const QString& address);
    // The request never reached the site (no connection opened): what was known before stands.
    bool notAsked(const SiteKey& key);
    // The site answered: whole (`answer` kept as it came) or not (null: a time-out, a cut, an
    // answer that is no element data).
    bool answered(const SiteKey& key, const QString& address, const QByteArray* answer);
    // The site answered something other than a file: it is held for two hours from now, which
    // `hold` is given.
    bool refused(const QString& site, SiteHold& hold);
    // The site answered a file: what held it is over.
    void released(const QString& site);
    // Waits until what was written is on disk.
    void settle();

private:
    struct Stamp
    {
        QDateTime wall;
        QString boot;
        qint64 bootMs = 0;
    };
    Stamp now() const;
    // Seconds since the stamp; false where it cannot count from it (ahead of the wall clock in
    // another boot).
    std::optional<qint64> ageOf(const Stamp& stamp) const;
    // The stamp of a moment `age` seconds before now, on this boot's clock.
    Stamp agedStamp(qint64 age) const;
    // The age of a record that could not be read: since its file last changed.
    qint64 ageOfDamaged(const QString& path) const;
    static QJsonObject toJson(const Stamp& stamp);
    static std::optional<Stamp> stampOf(const QJsonObject& object);

    QString pathOf(const QString& text, const QString& suffix) const;
    QString groupPath(const SiteKey& key) const;
    QString answerPath(const SiteKey& key) const;
    QString sitePath(const QString& site) const;
    std::optional<QJsonObject> read(const QString& path) const;
    bool write(const QString& path, const QJsonObject& record);

    QString folder_;
    const Clock& clock_;
    // Each group's record as it was before a request went out, to go back to when the request
    // never reached the site; an empty one for none.
    QHash<QString, QByteArray> before_;
};
