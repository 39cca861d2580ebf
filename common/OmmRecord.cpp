/*
 * Maps between OmmKey values and the key names the answers use through one table whose position i
 * holds the name of the key with value i, so the table must follow the enum's order.
 */
#include "OmmRecord.h"

namespace {
constexpr std::array<const char*, OmmKeyCount> Names = {
    "OBJECT_NAME",     "OBJECT_ID",           "EPOCH",
    "MEAN_MOTION",     "ECCENTRICITY",        "INCLINATION",
    "RA_OF_ASC_NODE",  "ARG_OF_PERICENTER",   "MEAN_ANOMALY",
    "EPHEMERIS_TYPE",  "CLASSIFICATION_TYPE", "NORAD_CAT_ID",
    "ELEMENT_SET_NO",  "REV_AT_EPOCH",        "BSTAR",
    "MEAN_MOTION_DOT", "MEAN_MOTION_DDOT"};
} // namespace

const char* OmmRecord::nameOf(OmmKey key)
{
    return Names[static_cast<size_t>(key)];
}

std::optional<OmmKey> OmmRecord::keyNamed(QByteArrayView name)
{
    for (size_t i = 0; i < Names.size(); ++i) {
        // Names match without regard to case, so "norad_cat_id" gives NoradCatId; a name that is
        // not in the table gives nothing.
        if (name.compare(QByteArrayView(Names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<OmmKey>(i);
    }
    return std::nullopt;
}
