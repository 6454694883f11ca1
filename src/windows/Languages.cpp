#include "Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "platform/TextTranslation.h"

namespace paylode {

namespace {

std::string TranslateWithQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

}  // namespace

Languages::~Languages() {
    if (installed_.empty()) {
        return;
    }
    SetTextTranslator(nullptr);
    for (const auto& translator : installed_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

QString Languages::Install(const QLocale& locale, const QString& folder) {
    auto own = std::make_unique<QTranslator>();
    // Tries the locale's languages in order ("de-DE", "de"), each with and without its country.
    if (!own->load(locale, QStringLiteral("paylode"), QStringLiteral("_"), folder)) {
        return {};
    }
    const QString language = own->language().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    QCoreApplication::installTranslator(own.get());
    installed_.push_back(std::move(own));
    // Qt's buttons ("Cancel", "Yes") and its file and print dialogs; without Qt's catalogue they stay
    // English, which leaves the program usable.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed_.push_back(std::move(qt));
    }
    SetTextTranslator(&TranslateWithQt);
    return language;
}

QString Languages::ProgramFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}

}  // namespace paylode
