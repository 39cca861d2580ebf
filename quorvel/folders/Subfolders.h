#pragma once

#include <QString>

// Creating and removing a folder, named by the user, inside the folder the chooser shows.
// Failures are the user's to see in the re-read folder list, except a folder that is not removed
// because it holds something, which nothing on screen explains.
class Subfolders
{
public:
    enum class Removal
    {
        Removed,
        NotEmpty,   // it holds files or folders, so it stays
        NotRemoved, // for any other reason: no such folder, no name, no right to
    };

    // `name` inside `folder`: a separator goes between them unless `folder` already ends in
    // "\" or "/" (a volume's root).
    static QString pathOf(const QString& folder, const QString& name);
    // Creates one level; an existing folder, a missing parent or an invalid name creates nothing.
    static void create(const QString& folder, const QString& name);
    // Removes the named folder only when it is empty. An empty name names no folder, so it never
    // removes `folder` itself.
    static Removal remove(const QString& folder, const QString& name);
};
