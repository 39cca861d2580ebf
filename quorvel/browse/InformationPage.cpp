#include "InformationPage.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString InformationPage::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QLatin1String("/quorvel/satoutput.html");
}

QByteArray InformationPage::blankPage()
{
    return QByteArrayLiteral("<BODY BGCOLOR = black>\r\n</BODY>\r\n");
}

bool InformationPage::writeBlank(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(blankPage());
    return file.commit();
}
