#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Points the user's home folder at a test folder for the life of the object, so code that
// falls back on the home folder writes into the test's own space.
class ScopedHome
{
public:
    explicit ScopedHome(const QString& folder) : saved_(qgetenv("HOME"))
    {
        qputenv("HOME", folder.toLocal8Bit());
    }
    ~ScopedHome() { qputenv("HOME", saved_); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray saved_;
};
