#pragma once

#include "TleWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

// What an answer of a site gives the category file it is saved as: element text as it came, or
// an OMM answer (CSV or JSON) written as TLE text. Every download, a category's or the combined
// file's, goes through here between fetching and saving.
class CategoryAnswer
{
public:
    // An object of an OMM answer that no element set could be written for.
    struct LeftOut
    {
        QString number;
        QString name;
        QString reason;
    };
    // An object whose name the file holds otherwise than the answer gave it (TleName): cut to
    // the name line's columns or written in ASCII.
    struct Renamed
    {
        QString number;
        QString sent;
        QString written;
    };

    // Reads the answer and hands the file's text to write in pieces as it is made, so that an
    // answer is never held twice. What was handed over for a refused answer is to be dropped.
    static CategoryAnswer of(const QByteArray& body, TleWriter::SixDigitNumbers sixDigitNumbers,
                             const std::function<void(QByteArrayView)>& write);

    // Why nothing of the answer may be saved; empty when the text written is the file's.
    const QString& refusal() const { return refusal_; }
    // The element sets of the text written.
    qsizetype sets() const { return sets_; }
    const QList<LeftOut>& leftOut() const { return leftOut_; }
    const QList<Renamed>& renamed() const { return renamed_; }

    // The status window's lines naming the objects left out of a file, the first 20 one a line
    // and the rest counted; none when nothing was left out.
    QString leftOutReport(const QString& fileName) const;
    static QString leftOutReport(const QList<LeftOut>& leftOut, const QString& fileName);
    // The same for the objects whose names were written otherwise, each with its name as sent
    // and as written.
    QString renamedReport(const QString& fileName) const;
    static QString renamedReport(const QList<Renamed>& renamed, const QString& fileName);

private:
    QString refusal_;
    qsizetype sets_ = 0;
    QList<LeftOut> leftOut_;
    QList<Renamed> renamed_;
};
