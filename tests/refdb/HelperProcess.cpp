/*
 * Runs the helper program to its end and returns its exit code, or -1 on timeout or crash.
 */
#include "HelperProcess.h"

#include <QProcess>

int HelperProcess::run(const QStringList& arguments)
{
    QProcess helper;
    helper.start(QStringLiteral(REFDB_TEST_HELPER), arguments);
    if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit)
        return -1;
    return helper.exitCode();
}
