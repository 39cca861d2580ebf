#pragma once

#include "Clipboard.h"
#include "Clock.h"
#include "NetworkStatus.h"
#include "ProcessLauncher.h"
#include "PromptService.h"
#include "SettingsStore.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>

// Test doubles for the services windows get passed in.

// Answers questions from a script and records every prompt shown.
class ScriptedPrompts : public PromptService
{
public:
    struct Shown
    {
        QString kind; // "yesno", "yesno-default-no", "okcancel" or "inform"
        QString title;
        QString text;
        bool defaultNo = false; // a Yes/No question whose default button is No
    };

    bool askYesNo(const QString& title, const QString& text) override;
    bool askYesNoDefaultNo(const QString& title, const QString& text) override;
    bool askOkCancel(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    // While a prompt is "open" (from onPrompt): it is answered No, and takes no answer.
    void dismissOpen() override { dismissing = true; }

    QList<bool> answers; // taken in order; Yes/OK when the script has run out
    QList<Shown> shown;
    std::function<void()> onPrompt; // runs while a prompt is "open"
    bool dismissing = false;

private:
    bool nextAnswer();
};

class FakeClipboard : public Clipboard
{
public:
    void setText(const QString& text) override
    {
        value = text;
        ++writes;
    }
    QString text() const override { return value; }

    QString value;
    int writes = 0;
};

class RecordingLauncher : public ProcessLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started << program;
        startedArguments << arguments;
        return succeed;
    }
    bool openInBrowser(const QString& address) override
    {
        opened << address;
        return succeed;
    }

    QStringList started;
    QStringList opened;
    QList<QStringList> startedArguments;
    bool succeed = true;
};

class ManualClock : public Clock
{
public:
    QDateTime now() const override { return current; }
    qint64 steadyMs() const override { return steady; }
    QString bootId() const override { return boot; }
    QDateTime current = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    // Moves on only when a test says so: setting `current` alone is a change of the clock.
    qint64 steady = 0;
    // A new name is a reboot, which also starts `steady` again.
    QString boot = QStringLiteral("first boot");
};

class FakeNetworkStatus : public NetworkStatus
{
public:
    std::optional<bool> reachable() const override { return isReachable; }
    std::optional<bool> isReachable;
};

// A settings store held in memory: key path and value name to stored data.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<RegistryData> queryValue(const QString& keyPath,
                                           const QString& valueName) const override;
    void setString(const QString& keyPath, const QString& valueName, const QString& text);

    QMap<QString, RegistryData> values;
};
