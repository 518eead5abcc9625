// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace trassola::ui {

// Keeps the application's translators in step with one language code. Set removes the old
// translators before Install adds the new ones, since Install only appends to the list. The
// application object must exist before this constructor runs, because Qt installs no translator
// without it.
Languages::Languages() {
    Install(QStringLiteral("de"));
}

Languages::~Languages() {
    Remove();
}

bool Languages::Set(const QString &language) {
    if (language == language_) {
        return false;
    }
    Remove();
    Install(language);
    // Removing or installing a translator posts every widget a LanguageChange.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
}

QLocale Languages::Locale() const {
    // Any code other than "de" counts as English, here and in Numbers.
    return QLocale(language_ == u"de" ? QLocale::German : QLocale::English);
}

trassola::NumberStyle Languages::Numbers() const {
    return language_ == u"de" ? trassola::NumberStyle::German() : trassola::NumberStyle::English();
}

void Languages::Install(const QString &language) {
    language_ = language;
    const auto install = [this](const QString &file, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        // A translator that does not load is dropped without a message, and its texts appear as
        // the sources have them. One that is installed stays in translators_, because Qt keeps
        // only the pointer.
        if (translator->load(file, folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            translators_.push_back(std::move(translator));
        }
    };
    install(QStringLiteral("trassola_%1").arg(language), QStringLiteral(":/i18n"));
    // Qt's texts are English without a translator.
    if (language != u"en") {
        install(QStringLiteral("qtbase_%1").arg(language),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

void Languages::Remove() {
    for (const std::unique_ptr<QTranslator> &translator : translators_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    translators_.clear();
}

} // namespace trassola::ui
