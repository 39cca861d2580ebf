/*
 * Turns a site's answer into the text of a category file and records what the status report needs
 * about it. `of` asks OmmReader which form the body has. Element text is checked and handed to the
 * `write` callback whole. OMM CSV or JSON is read record by record: TleWriter turns each record
 * into a TLE set, and the sets gather in a buffer that is flushed to `write` at about 64 KiB.
 * Objects that cannot be written are kept as LeftOut and changed names as Renamed; both reports
 * format these through `listed`.
 */
#include "CategoryAnswer.h"

#include "ElementData.h"
#include "OmmReader.h"

#include <QCoreApplication>

namespace {
const QString CrLf = QStringLiteral("\r\n");
constexpr qsizetype LinesNamed = 20;
// The sets written are handed over in pieces of about this size.
constexpr qsizetype PieceBytes = 64 * 1024;

QString textOf(const std::optional<QByteArray>& value, const QString& none)
{
    // An absent field gives `none`; a present one, even an empty one, is read as UTF-8.
    return value ? QString::fromUtf8(*value) : none;
}

QString numberOf(const OmmRecord& record)
{
    return textOf(record[OmmKey::NoradCatId],
                  QCoreApplication::translate("CategoryAnswer", "(no number)"));
}

// A heading, the first lines one a line, and the line that counts the rest when there are more.
QString listed(const QString& heading, const QStringList& lines, const QString& more)
{
    // A file with nothing to list adds no text at all to the report.
    if (lines.isEmpty())
        return QString();
    QString report = heading + CrLf;
    for (qsizetype i = 0; i < lines.size() && i < LinesNamed; ++i)
        report += QStringLiteral("  ") + lines[i] + CrLf;
    if (lines.size() > LinesNamed)
        report += more + CrLf;
    return report;
}
} // namespace

CategoryAnswer CategoryAnswer::of(const QByteArray& body,
                                  TleWriter::SixDigitNumbers sixDigitNumbers,
                                  const std::function<void(QByteArrayView)>& write)
{
    CategoryAnswer answer;
    // The form is judged from the body alone; anything not taken for OMM must pass as element text
    // or is refused.
    const OmmReader::Form form = OmmReader::formOf(body);
    if (form == OmmReader::Form::NotOmm) {
        // Element text is kept byte for byte, as the site wrote it.
        if (!isElementData(body)) {
            answer.refusal_ =
                QCoreApplication::translate("CategoryAnswer", "the answer is not element data");
            return answer;
        }
        write(body);
        answer.sets_ = countElementSets(body);
        return answer;
    }

    // From here on the answer is OMM, and every set is written anew by TleWriter rather than
    // copied.
    const TleWriter writer(sixDigitNumbers);
    QByteArray piece;
    // An appended set can carry the piece past PieceBytes before it is flushed, and the extra 1
    // KiB leaves room for that.
    piece.reserve(PieceBytes + 1024);
    // Counts every record read, written or not, so that an answer whose objects all failed can be
    // told from one with no objects.
    qsizetype rows = 0;
    std::optional<QByteArray> renamed;
    const OmmReader::Result read = OmmReader::read(body, [&](const OmmRecord& record) {
        ++rows;
        // Cleared before each append so that a name left from the previous record is not reported
        // for this one.
        renamed.reset();
        const QString reason = writer.append(record, piece, &renamed);
        // An empty reason means the set was appended to `piece`.
        if (reason.isEmpty()) {
            ++answer.sets_;
            if (renamed)
                answer.renamed_ << Renamed{numberOf(record),
                                           QString::fromUtf8(*record[OmmKey::ObjectName]),
                                           QString::fromLatin1(*renamed)};
            if (piece.size() >= PieceBytes) {
                write(piece);
                // resize(0) rather than clear() keeps the reserved capacity for the next piece.
                piece.resize(0);
            }
            return;
        }
        answer.leftOut_ << LeftOut{
            numberOf(record),
            textOf(record[OmmKey::ObjectName],
                   QCoreApplication::translate("CategoryAnswer", "(no name)")),
            reason};
    });
    const QString formName =
        form == OmmReader::Form::Csv ? QStringLiteral("CSV") : QStringLiteral("JSON");
    // A read fault outranks the case where every object failed.
    if (!read.fault.isEmpty())
        answer.refusal_ = QCoreApplication::translate(
                              "CategoryAnswer", "the answer is OMM %1 that cannot be read (%2)")
                              .arg(formName, read.fault);
    else if (rows > 0 && answer.sets_ == 0)
        answer.refusal_ =
            (rows == 1 ? QCoreApplication::translate("CategoryAnswer",
                                                     "the one object of the answer (OMM %1) "
                                                     "cannot be written as an element set")
                       : QCoreApplication::translate("CategoryAnswer",
                                                     "none of the %n objects of the answer (OMM "
                                                     "%1) can be written as an element set",
                                                     nullptr, int(rows)))
                .arg(formName);
    // Pieces may already have gone to `write`; sets and names are reset, but leftOut_ is kept so
    // its report can still name the objects.
    if (!answer.refusal_.isEmpty()) {
        // No name of it is written.
        answer.sets_ = 0;
        answer.renamed_.clear();
        return answer;
    }
    // The last piece may be empty: an OMM answer with no records gives an empty write, no sets and
    // no refusal.
    write(piece);
    return answer;
}

QString CategoryAnswer::leftOutReport(const QString& fileName) const
{
    return leftOutReport(leftOut_, fileName);
}

QString CategoryAnswer::leftOutReport(const QList<LeftOut>& objects, const QString& fileName)
{
    QStringList lines;
    for (const LeftOut& object : objects)
        lines << QCoreApplication::translate("CategoryAnswer", "%1 %2: %3",
                                             "a catalogue number, a name and why it was left out")
                     .arg(object.number, object.name, object.reason);
    // Zero or negative when 20 objects or fewer are listed; `listed` then never adds the line that
    // counts the rest.
    const qsizetype more = objects.size() - LinesNamed;
    return listed(
        QCoreApplication::translate("CategoryAnswer", "Objects left out of %1:").arg(fileName),
        lines,
        (more == 1
             ? QCoreApplication::translate("CategoryAnswer", "  and 1 more object left out of %1")
             : QCoreApplication::translate("CategoryAnswer", "  and %n more objects left out of %1",
                                           nullptr, int(more)))
            .arg(fileName));
}

QString CategoryAnswer::renamedReport(const QString& fileName) const
{
    return renamedReport(renamed_, fileName);
}

QString CategoryAnswer::renamedReport(const QList<Renamed>& objects, const QString& fileName)
{
    QStringList lines;
    const qsizetype more = objects.size() - LinesNamed;
    for (const Renamed& object : objects)
        lines << QCoreApplication::translate("CategoryAnswer", "%1 \"%2\" written as \"%3\"")
                     .arg(object.number, object.sent, object.written);
    return listed(
        QCoreApplication::translate(
            "CategoryAnswer",
            "Names changed in %1 (a name line holds at most 24 characters, in ASCII):")
            .arg(fileName),
        lines,
        (more == 1
             ? QCoreApplication::translate("CategoryAnswer", "  and 1 more name changed in %1")
             : QCoreApplication::translate("CategoryAnswer", "  and %n more names changed in %1",
                                           nullptr, int(more)))
            .arg(fileName));
}
