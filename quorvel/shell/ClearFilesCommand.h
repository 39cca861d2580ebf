#pragma once

#include <QString>

class PromptService;

// "Clear files": deletes every ".dat" file of the program folder, the notes database with it,
// once the user has agreed, and deletes nothing while an editor holds the database.
class ClearFilesCommand
{
public:
    ClearFilesCommand(QString programFolder, PromptService& prompts);

    void run();

private:
    QString programFolder_;
    PromptService& prompts_;
};
