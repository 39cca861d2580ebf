#pragma once

#include <QString>
#include <QStringView>

// The 24 field slots of an element line, in slot order. Each is cut from the line by its
// 1-based start column and width, whichever line it is; only the slots of the line's kind are
// printed.
enum class TleField
{
    LNI,
    CatNo,
    SecCls,
    IntID,
    UDD,
    SFTD,
    FTD,
    SSTD,
    STD,
    SSTDE,
    ESTD,
    SBDT,
    BDT,
    SEBDT,
    EBDT,
    ET,
    EN,
    Inc,
    RAAN,
    EALD,
    AP,
    MA,
    RD,
    RNE,
};

constexpr int TleFieldCount = 24;

struct TleFieldColumns
{
    int start; // 1-based
    int width;
};

TleFieldColumns tleFieldColumns(TleField field);

// The text of one slot cut from a line; empty or partial where the line is too short.
QStringView cutTleField(QStringView line, TleField field);

// The epoch of a line-1 epoch slot ("03360.51782528") as the user's locale writes a date
// (LocaleText): day DDD of year YY, day 0 being the last day of the year before. Two-digit years
// 57-99 are 1957-1999, 00-56 are 2000-2056.
QString formatTleEpoch(QStringView epochSlot);

// Decodes one element line into the labelled breakdown. Line 1 starts a new breakdown,
// line 2 extends the given one; any other line returns the breakdown unchanged.
QString DecodeTle(const QString& commonName, QStringView line, const QString& breakdown);
