#include "CollapseAdjacentDuplicates.h"

void CollapseAdjacentDuplicates(QStringList& lines)
{
    // Built in one linear pass rather than removing in place, which is quadratic on long lists.
    const qsizetype count = lines.size();
    QStringList kept;
    kept.reserve(count);
    qsizetype j = 0;
    while (j < count) {
        const bool equalsNext =
            j + 1 < count ? lines.at(j) == lines.at(j + 1) : lines.at(j).isEmpty();
        if (equalsNext) {
            // The entry at j goes; the one that moves into its place is kept unexamined.
            if (j + 1 < count)
                kept << lines.at(j + 1);
            j += 2;
        } else {
            kept << lines.at(j);
            j += 1;
        }
    }
    lines = std::move(kept);
}
