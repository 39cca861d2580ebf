#pragma once

#include <QString>

class PromptService;

// "Clear files": moves every ".dat" file of the program folder, the notes database with it, to
// the desktop's trash (deletes it where there is none) once the user has agreed, and says where
// they went; touches nothing while an editor holds the database.
class ClearFilesCommand
{
public:
    ClearFilesCommand(QString programFolder, PromptService& prompts);

    void run();

private:
    QString programFolder_;
    PromptService& prompts_;
};
