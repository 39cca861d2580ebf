/*
 * Builds quorvel's services over test doubles and a fresh temporary folder with "program" and
 * "cache" directories, so no test touches real settings or files. The program's Downloads is made
 * lazily over those services. restartDownloads throws it away and builds a new one that resumes a
 * stored schedule. forgetSiteAnswers deletes the stored site answers.
 */
#include "QuorvelFixture.h"

#include <QDir>

QuorvelFixture::QuorvelFixture()
{
    QDir(temp.path()).mkpath("program");
    QDir(temp.path()).mkpath("cache");
    services.settings = &settings;
    services.prompts = &prompts;
    services.clock = &clock;
    services.clipboard = &clipboard;
    services.launcher = &launcher;
    services.programFolder = ProgramFolder(temp.filePath("program"));
    // The data folder is the program folder itself, so both point into the same temporary
    // "program" directory.
    services.dataFolder = services.programFolder;
    services.pageFile = temp.filePath("cache/satoutput.html");
    services.answerFolder = temp.filePath("cache/answers");
    services.ownSettingsFile = temp.filePath("config/quorvel/quorvel.conf");
    services.config.userFile = temp.filePath("config/quorvel/quorvel.ini");
}

Downloads& QuorvelFixture::downloads()
{
    // It is made only on the first call, so a test can still change the services before the
    // program's downloads exist.
    if (!downloads_)
        downloads_ = std::make_unique<Downloads>(services);
    return *downloads_;
}

void QuorvelFixture::forgetSiteAnswers()
{
    QDir(services.answerFolder).removeRecursively();
}

Downloads& QuorvelFixture::restartDownloads()
{
    // The old Downloads is destroyed before the new one is made, so the two never exist at once
    // over the same services.
    downloads_.reset();
    downloads().resumeStoredSchedule();
    return *downloads_;
}
