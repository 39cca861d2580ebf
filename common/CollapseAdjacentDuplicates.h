#pragma once

#include <QStringList>

// One forward pass that removes an entry equal to the entry after it (past the end reads as
// empty text). The entry that moves up into a removed place is not compared again, so a run
// of two equal entries becomes one, a run of three or four becomes two, and an empty last
// entry goes. Stored satellite lists depend on exactly this result.
void CollapseAdjacentDuplicates(QStringList& lines);
