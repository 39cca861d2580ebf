#pragma once

#include <QString>

// The optional quorvel.ini in the program folder: addresses and limits that users may set.
// Anything not set there keeps its default; nothing is ever written back.
struct QuorvelConfig
{
    // In an address, {file} stands for a row's text file name and {category} for its category.
    QString categoryAddress =
        QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP={category}&FORMAT=tle");
    QString combinedAddress =
        QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=active&FORMAT=tle");
    int connectTimeoutSeconds = 30;
    int stallTimeoutSeconds = 60;

    static QuorvelConfig load(const QString& iniPath);
};
