#pragma once

#include "CategoryAnswer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The site's answers that quorvel wrote to files, kept on disk from one run to the next and
// across restarts, so that a group the site cannot have anything new for is written again
// without asking it. One entry per address asked (another address is another site), and one
// error answer per site. Each is written as safely as a downloaded file; an entry that is
// missing, damaged or half written reads as none, which only means the site is asked.
class AnswerMemory
{
public:
    // What is known of the last answer to one address.
    struct Entry
    {
        QDateTime answeredAt; // UTC
        // Whether the file text written from it is kept; a notice of the site's that another
        // program fetched the group gives its time alone.
        bool hasText = false;
        // The objects of the answer that its file text leaves out.
        QList<CategoryAnswer::LeftOut> leftOut;
    };
    // An answer of a site that was not a file, after which the site wants no requests.
    struct ErrorAnswer
    {
        QDateTime answeredAt; // UTC
        int status = 0;
        // The status window's words for it ("HTTP 503 Service Unavailable").
        QString words;
        // The file whose request it answered.
        QString fileName;
    };

    explicit AnswerMemory(QString folder);
    // $XDG_CACHE_HOME/quorvel/answers
    static QString defaultFolder();

    std::optional<Entry> entry(const QString& address) const;
    // The file text kept for address, when it is there whole.
    std::optional<QByteArray> text(const QString& address) const;
    // Keeps the text of the file at path as the answer to address, answered at `answeredAt`.
    // Whether it was kept; one that was not is asked for again next time.
    bool keepFile(const QString& address, const QString& path, const QDateTime& answeredAt,
                  const QList<CategoryAnswer::LeftOut>& leftOut);
    // Moves the time of address's last answer, keeping its text if it has one.
    bool keepTime(const QString& address, const QDateTime& answeredAt);

    // The last error answer of the site that serves address.
    std::optional<ErrorAnswer> error(const QString& address) const;
    bool keepError(const QString& address, const ErrorAnswer& error);
    // The site answered a file again.
    void forgetError(const QString& address);

    // The site an address belongs to: its scheme, host and port.
    static QString siteOf(const QString& address);

private:
    QString metaPath(const QString& address) const;
    QString textPath(const QString& address) const;
    QString errorPath(const QString& address) const;
    bool writeMeta(const QString& address, const Entry& entry, qint64 textBytes,
                   const QByteArray& textHash);

    QString folder_;
};
