#include "main/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace geoskop {

QString TranslationsFolder(const QString& programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/../share/geoskop/translations"));
}

bool InstallQtTranslation(QTranslator& translator, const QString& folder)
{
    return translator.load(QStringLiteral("geoskop_qt_el"), folder) && QCoreApplication::installTranslator(&translator);
}

}  // namespace geoskop
