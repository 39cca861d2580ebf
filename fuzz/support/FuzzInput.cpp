/*
 * Views into the fuzzer's buffer; nothing is copied.
 */
#include "FuzzInput.h"

FuzzInput::FuzzInput(const std::uint8_t* data, std::size_t size)
    : bytes_(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
{}

QByteArrayView FuzzInput::firstLine() const
{
    const qsizetype end = bytes_.indexOf('\n');
    return end < 0 ? bytes_ : bytes_.first(end);
}

QByteArrayView FuzzInput::afterFirstLine() const
{
    const qsizetype end = bytes_.indexOf('\n');
    return end < 0 ? QByteArrayView() : bytes_.sliced(end + 1);
}

QList<QByteArrayView> FuzzInput::parts(QByteArrayView bytes, qsizetype most)
{
    QList<QByteArrayView> cut;
    // Cutting stops after most − 1 parts so the last part keeps the rest, feeds included: a, feed,
    // b, feed, c with most 2 gives a and b-feed-c. There is always at least one part, possibly
    // empty.
    while (cut.size() + 1 < most) {
        const qsizetype feed = bytes.indexOf('\f');
        if (feed < 0)
            break;
        cut.append(bytes.first(feed));
        bytes = bytes.sliced(feed + 1);
    }
    cut.append(bytes);
    return cut;
}
