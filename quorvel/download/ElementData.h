#pragma once

#include <QByteArrayView>

// Whether a downloaded body is what a category file holds: nothing at all (an empty category),
// or at least one element set, a line starting "1 " followed by a line starting "2 ", both at
// least 69 characters long. A notice or a web page answered in its place is not.
bool isElementData(QByteArrayView body);

// How many element sets a body holds, counted as isElementData recognises one: a line 1 directly
// followed by its line 2.
qsizetype countElementSets(QByteArrayView body);
