#pragma once

#include <QString>

// The extension downloaded category files are stored under: ".tle", which the companion tools
// picker and mervane read, or ".txt", as the site names them.
enum class FileExtension
{
    Tle,
    Txt,
};

// The extension without its dot, as file names and the stored schedule write it.
inline QString suffixOf(FileExtension extension)
{
    return extension == FileExtension::Txt ? QStringLiteral("txt") : QStringLiteral("tle");
}
