#pragma once

#include "FakeServices.h"
#include "ostrel/OstrelServices.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Ostrel's services made of test doubles, with a temporary program folder whose database
// files the tests write and check byte for byte.
class OstrelFixture : public ::testing::Test
{
protected:
    OstrelFixture();

    QString path(const QString& name) const;
    // A file's bytes, or "(missing)".
    QByteArray bytes(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    // Both database files at once: the index and the data file.
    void writeDatabase(const QByteArray& index, const QByteArray& data) const;
    // Whether the index and the data file hold exactly these bytes.
    ::testing::AssertionResult databaseIs(const QByteArray& index, const QByteArray& data) const;

    QTemporaryDir temp;
    ScriptedPrompts prompts;
    FakeClipboard clipboard;
    ostrel::OstrelServices services;
};
