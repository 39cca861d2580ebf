#pragma once

#include <QtGlobal>

// Which language the running application speaks, as a number that moves each time a translator is
// installed or removed (and when an application comes or goes): texts translated under one number
// stay right until it moves. For the application's thread, where translators are installed.
class LanguageGeneration
{
public:
    static quint64 current();
};
