#include "DataRecord.h"
#include "DatabaseFolder.h"
#include "DatabaseLock.h"
#include "ReferenceDatabase.h"
#include "SampleRecords.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <cstdio>
#include <cstdlib>

// refdb_test_helper append FOLDER WRITER COUNT: appends the writer's sample records.
// refdb_test_helper rewrite FOLDER STEP: rewrites the last record, dying at rebuild step STEP.
// refdb_test_helper lookup FOLDER STEP: looks a name up, dying at step STEP while it settles an
// interrupted rebuild.
// refdb_test_helper hold FOLDER MS: takes the lock, prints "held", and after MS milliseconds
// appends the writer H's record 0 before it lets the lock go, as a long operation would.
// Dying leaves everything as a crash would: open files, the lock file, half-done steps.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const QString mode = args.at(1);
    if (mode == QLatin1String("hold")) {
        const DatabaseFolder folder(args.at(2));
        const DatabaseLock lock(folder.lockPath(), DatabaseLock::DefaultWait);
        if (!lock.outcome().ok())
            return 1;
        std::puts("held");
        std::fflush(stdout);
        QThread::msleep(args.at(3).toULong());
        const QString name = SampleRecords::name(QStringLiteral("H"), 0);
        const QString text = SampleRecords::text(QStringLiteral("H"), 0);
        return folder.appendRecord(name, DataRecord::encode(text)).ok() ? 0 : 1;
    }
    ReferenceDatabase database(args.at(2));
    if (mode == QLatin1String("append")) {
        const WriteResult appended =
            SampleRecords::append(database, args.at(3), args.value(4).toInt());
        if (!appended.ok())
            std::fprintf(stderr, "%s\n", qPrintable(appended.message()));
        return appended.ok() ? 0 : 1;
    }
    const int stopAt = args.at(3).toInt();
    database.setRebuildStepHook([stopAt](RebuildStep step) {
        if (static_cast<int>(step) == stopAt)
            std::_Exit(SampleRecords::StoppedExitCode);
    });
    if (mode == QLatin1String("rewrite"))
        return SampleRecords::rewriteLast(database).ok() ? 0 : 1;
    if (mode == QLatin1String("lookup"))
        return database.LookupSatelliteInfo(QStringLiteral("x"), QStringLiteral("\r\n")).isEmpty()
                   ? 0
                   : 1;
    return 2;
}
