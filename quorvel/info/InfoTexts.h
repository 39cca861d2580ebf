#pragma once

#include <QString>

// The texts of the information windows: the splash window's note, and the About, History and
// Readme texts of Form3.
namespace InfoTexts {

// Where users write to the project.
inline const QString ContactAddress = QStringLiteral("quorvel@example.org");

// The note to the user on the splash window.
QString splashNote();
// Seven lines separated by single carriage returns.
QString about();
// Lines ended by CR LF, the last without.
QString history();
// Lines ended by CR LF: a header of four lines, then each section's heading and paragraphs.
QString readme();

} // namespace InfoTexts
