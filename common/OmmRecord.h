#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The keys of an orbit mean-elements message (OMM) that an element set is written from, as the
// catalogue site names them in its CSV header and its JSON objects.
enum class OmmKey
{
    ObjectName,
    ObjectId,
    Epoch,
    MeanMotion,
    Eccentricity,
    Inclination,
    RaOfAscNode,
    ArgOfPericenter,
    MeanAnomaly,
    EphemerisType,
    ClassificationType,
    NoradCatId,
    ElementSetNo,
    RevAtEpoch,
    Bstar,
    MeanMotionDot,
    MeanMotionDdot,
};

constexpr int OmmKeyCount = 17;

// One object of an OMM answer: the text of each key as the answer wrote it (UTF-8, quotes and
// escapes undone), or nothing where the answer gave none.
struct OmmRecord
{
    std::array<std::optional<QByteArray>, OmmKeyCount> values;
    // Why the row could not be read whole ("the row has 12 fields where the header names 17");
    // empty when it could.
    QString fault;

    // "NORAD_CAT_ID", as the answers name the key.
    static const char* nameOf(OmmKey key);
    // The key of that name; empty for a key no element set is written from.
    static std::optional<OmmKey> keyNamed(QByteArrayView name);

    const std::optional<QByteArray>& operator[](OmmKey key) const
    {
        return values[static_cast<size_t>(key)];
    }
    std::optional<QByteArray>& operator[](OmmKey key) { return values[static_cast<size_t>(key)]; }
};
