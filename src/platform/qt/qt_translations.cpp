// The user's language on Qt: Qt's own translations (its box buttons) and the program's, chosen
// from the locale as Qt chooses it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The program's are
// looked up by their English text in the one context "platform"; none loaded, or a text without
// a translation, shows the English text.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/platform.h"
#include "platform/qt/qt_translations.h"

namespace platform::qt {

void LoadTranslations() {
    const QLocale locale = QLocale::system();
    auto* qtOwn = new QTranslator(QCoreApplication::instance());
    if (qtOwn->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtOwn);
    }
    // The program's, compiled from translations/*.ts, in its folder's translations folder.
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(locale, QStringLiteral("quirbel"), QStringLiteral("_"),
                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
        QCoreApplication::installTranslator(own);
    }
}

}  // namespace platform::qt

namespace platform {

std::string Tr(std::string_view english) {
    const std::string source(english);
    return QCoreApplication::translate("platform", source.c_str()).toStdString();
}

}  // namespace platform
