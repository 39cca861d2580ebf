#pragma once

#include "OmmRecord.h"

#include <QByteArrayView>
#include <QString>
#include <functional>

// Reads an answer of the catalogue site's OMM forms, told apart by content: CSV (a header row
// naming the keys, columns in any order, quoted fields allowed) or JSON (an array of objects with
// the same keys). Rows are handed over one at a time, in order, so that a large answer is never
// held twice.
class OmmReader
{
public:
    enum class Form
    {
        NotOmm,
        Csv,
        Json,
    };

    struct Result
    {
        Form form = Form::NotOmm;
        // Why an answer of an OMM form cannot be read as a whole (a JSON text cut short); the
        // rows handed over before it are not to be used then. Empty when it could.
        QString fault;
    };

    // The form of an answer, from its first line.
    static Form formOf(QByteArrayView body);
    // Hands every row of an OMM answer to take, a row that cannot be read whole with its fault
    // set; hands nothing for an answer of no OMM form. A row's values may share the bytes of the
    // body: they hold while take runs, and a copy is needed to keep them longer.
    static Result read(QByteArrayView body, const std::function<void(const OmmRecord&)>& take);
};
