#include "CategoryAnswer.h"

#include "ElementData.h"
#include "OmmReader.h"

#include <QCoreApplication>

namespace {
const QString CrLf = QStringLiteral("\r\n");
constexpr qsizetype LeftOutNamed = 20;
// The sets written are handed over in pieces of about this size.
constexpr qsizetype PieceBytes = 64 * 1024;

QString textOf(const std::optional<QByteArray>& value, const QString& none)
{
    return value ? QString::fromUtf8(*value) : none;
}
} // namespace

CategoryAnswer CategoryAnswer::of(const QByteArray& body,
                                  TleWriter::SixDigitNumbers sixDigitNumbers,
                                  const std::function<void(QByteArrayView)>& write)
{
    CategoryAnswer answer;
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

    const TleWriter writer(sixDigitNumbers);
    QByteArray piece;
    piece.reserve(PieceBytes + 1024);
    qsizetype rows = 0;
    const OmmReader::Result read = OmmReader::read(body, [&](const OmmRecord& record) {
        ++rows;
        const QString reason = writer.append(record, piece);
        if (reason.isEmpty()) {
            ++answer.sets_;
            if (piece.size() >= PieceBytes) {
                write(piece);
                piece.resize(0);
            }
            return;
        }
        answer.leftOut_ << LeftOut{
            textOf(record[OmmKey::NoradCatId],
                   QCoreApplication::translate("CategoryAnswer", "(no number)")),
            textOf(record[OmmKey::ObjectName],
                   QCoreApplication::translate("CategoryAnswer", "(no name)")),
            reason};
    });
    const QString formName =
        form == OmmReader::Form::Csv ? QStringLiteral("CSV") : QStringLiteral("JSON");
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
    if (!answer.refusal_.isEmpty()) {
        answer.sets_ = 0;
        return answer;
    }
    write(piece);
    return answer;
}

QString CategoryAnswer::leftOutReport(const QString& fileName) const
{
    return leftOutReport(leftOut_, fileName);
}

QString CategoryAnswer::leftOutReport(const QList<LeftOut>& objects, const QString& fileName)
{
    if (objects.isEmpty())
        return QString();
    QString report =
        QCoreApplication::translate("CategoryAnswer", "Objects left out of %1:").arg(fileName) +
        CrLf;
    for (qsizetype i = 0; i < objects.size() && i < LeftOutNamed; ++i) {
        const LeftOut& object = objects[i];
        report += QCoreApplication::translate("CategoryAnswer", "  %1 %2: %3",
                                              "a catalogue number, a name and why it was left out")
                      .arg(object.number, object.name, object.reason) +
                  CrLf;
    }
    if (const qsizetype more = objects.size() - LeftOutNamed; more > 0)
        report += (more == 1 ? QCoreApplication::translate("CategoryAnswer",
                                                           "  and 1 more object left out of %1")
                             : QCoreApplication::translate("CategoryAnswer",
                                                           "  and %n more objects left out of %1",
                                                           nullptr, int(more)))
                      .arg(fileName) +
                  CrLf;
    return report;
}
