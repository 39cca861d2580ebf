/*
 * Each scripted question records what was shown, runs onPrompt while the prompt is "open", then
 * answers from the script. The settings store keys each value by its path and name.
 */
#include "FakeServices.h"

bool ScriptedPrompts::nextAnswer()
{
    // onPrompt runs after the prompt is recorded, so it can see it in shown and call dismissOpen.
    // That makes this prompt answer No without taking a scripted answer.
    if (onPrompt)
        onPrompt();
    if (dismissing) {
        dismissing = false;
        return false;
    }
    return answers.isEmpty() ? true : answers.takeFirst();
}

bool ScriptedPrompts::askYesNo(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("yesno"), title, text});
    return nextAnswer();
}

bool ScriptedPrompts::askYesNoDefaultNo(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("yesno-default-no"), title, text, true});
    return nextAnswer();
}

bool ScriptedPrompts::askOkCancel(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("okcancel"), title, text});
    return nextAnswer();
}

void ScriptedPrompts::inform(const QString& title, const QString& text)
{
    shown.append({QStringLiteral("inform"), title, text});
    if (onPrompt)
        onPrompt();
    // Cleared so a dismissal made during an inform does not carry over to the next question.
    dismissing = false;
}

std::optional<RegistryData> MemorySettingsStore::queryValue(const QString& keyPath,
                                                            const QString& valueName) const
{
    const auto found = values.constFind(keyPath + QLatin1Char('|') + valueName);
    if (found == values.constEnd())
        return std::nullopt;
    return *found;
}

void MemorySettingsStore::setString(const QString& keyPath, const QString& valueName,
                                    const QString& text)
{
    RegistryData data;
    // Stored as UTF-8 with a trailing zero byte, under the same path-'|'-name key that queryValue
    // looks up.
    data.bytes = text.toUtf8();
    data.bytes.append('\0');
    values.insert(keyPath + QLatin1Char('|') + valueName, data);
}
