#pragma once

// Who started a download: a person, who may be asked and told things in message boxes, or the
// scheduler or the command line, whose runs no one may be there to see.
enum class DownloadStarter
{
    Person,
    Schedule,
    CommandLine,
};
