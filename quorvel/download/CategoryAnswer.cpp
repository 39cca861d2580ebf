#include "CategoryAnswer.h"

#include "ElementData.h"
#include "OmmReader.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
constexpr qsizetype LeftOutNamed = 20;
// A set written from a row is about 165 bytes: room for every row at once, without reallocating.
constexpr qsizetype SetBytes = 170;

QString textOf(const std::optional<QByteArray>& value, const QString& none)
{
    return value ? QString::fromUtf8(*value) : none;
}
} // namespace

CategoryAnswer CategoryAnswer::of(const QByteArray& body,
                                  TleWriter::SixDigitNumbers sixDigitNumbers)
{
    CategoryAnswer answer;
    const OmmReader::Form form = OmmReader::formOf(body);
    if (form == OmmReader::Form::NotOmm) {
        // Element text is kept byte for byte, as the site wrote it.
        if (!isElementData(body)) {
            answer.refusal_ = QStringLiteral("the answer is not element data");
            return answer;
        }
        answer.text_ = body;
        answer.sets_ = countElementSets(body);
        return answer;
    }

    const TleWriter writer(sixDigitNumbers);
    // A CSV row is longer than the set written from it; a JSON object longer still.
    answer.text_.reserve(std::min<qsizetype>(body.size(), body.count('\n') * SetBytes + SetBytes));
    qsizetype rows = 0;
    const OmmReader::Result read = OmmReader::read(body, [&](const OmmRecord& record) {
        ++rows;
        const QString reason = writer.append(record, answer.text_);
        if (reason.isEmpty()) {
            ++answer.sets_;
            return;
        }
        answer.leftOut_ << LeftOut{
            textOf(record[OmmKey::NoradCatId], QStringLiteral("(no number)")),
            textOf(record[OmmKey::ObjectName], QStringLiteral("(no name)")), reason};
    });
    const QString formName =
        form == OmmReader::Form::Csv ? QStringLiteral("CSV") : QStringLiteral("JSON");
    if (!read.fault.isEmpty())
        answer.refusal_ = QStringLiteral("the answer is OMM %1 that cannot be read (%2)")
                              .arg(formName, read.fault);
    else if (rows > 0 && answer.sets_ == 0)
        answer.refusal_ = QStringLiteral("none of the %1 objects of the answer (OMM %2) can be "
                                         "written as an element set")
                              .arg(rows)
                              .arg(formName);
    if (!answer.refusal_.isEmpty()) {
        answer.text_.clear();
        answer.sets_ = 0;
    }
    return answer;
}

QString CategoryAnswer::leftOutReport(const QString& fileName) const
{
    if (leftOut_.isEmpty())
        return QString();
    QString report = QStringLiteral("Objects left out of %1:").arg(fileName) + CrLf;
    for (qsizetype i = 0; i < leftOut_.size() && i < LeftOutNamed; ++i) {
        const LeftOut& object = leftOut_[i];
        report +=
            QStringLiteral("  %1 %2: %3").arg(object.number, object.name, object.reason) + CrLf;
    }
    if (leftOut_.size() > LeftOutNamed)
        report += QStringLiteral("  and %1 more objects left out of %2")
                      .arg(leftOut_.size() - LeftOutNamed)
                      .arg(fileName) +
                  CrLf;
    return report;
}
