// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

class QTranslator;

namespace trassola::ui {

// The interface language, German (the source language, "de") or English ("en"), and its
// translators: the program's own texts (for German only the plural forms, which the sources
// cannot hold) and Qt's, from Qt's translations folder, for its dialogs, standard buttons
// and the names of keys in shortcuts. German is installed at construction.
class Languages {
public:
    Languages();
    ~Languages();
    Languages(const Languages &) = delete;
    Languages &operator=(const Languages &) = delete;

    // Installs language's translators in place of the current ones. Every widget is sent a
    // LanguageChange before this returns. False, changing nothing, for the current language.
    bool Set(const QString &language);
    QString Current() const { return language_; }
    // Numbers as the interface language writes them: Qt's locale for the dialogs, and the
    // style of the counts (grouped, shortened) for every text and picture.
    QLocale Locale() const;
    trassola::NumberStyle Numbers() const;

private:
    void Install(const QString &language);
    void Remove();

    std::vector<std::unique_ptr<QTranslator>> translators_;
    QString language_;
};

} // namespace trassola::ui
