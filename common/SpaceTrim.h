#pragma once

#include <QString>
#include <QStringView>

// The text without leading and trailing blanks (spaces only: tabs and line ends stay), the way
// satellite entries and names are trimmed throughout.
QString trimSpaces(const QString& text);
QStringView trimSpaces(QStringView text);
