#pragma once

#include "TleWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

    static CategoryAnswer of(const QByteArray& body, TleWriter::SixDigitNumbers sixDigitNumbers);

    // Why nothing of the answer may be saved; empty when text() is the file's text.
    const QString& refusal() const { return refusal_; }
    const QByteArray& text() const { return text_; }
    // The element sets text() holds.
    qsizetype sets() const { return sets_; }
    const QList<LeftOut>& leftOut() const { return leftOut_; }

    // The status window's lines naming the objects left out of a file, the first 20 one a line
    // and the rest counted; none when nothing was left out.
    QString leftOutReport(const QString& fileName) const;

private:
    QString refusal_;
    QByteArray text_;
    qsizetype sets_ = 0;
    QList<LeftOut> leftOut_;
};
