// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class QWidget;

namespace trassola::ui {

// The Help menu's dialogs, in the interface language.
class HelpDialogs {
    Q_DECLARE_TR_FUNCTIONS(HelpDialogs)

public:
    // The how-to, from the program's resources (the same Markdown as README.md's usage
    // sections), in language ("de" or "en").
    static void ShowHowTo(QWidget *parent, const QString &language);
    static void ShowAbout(QWidget *parent);
};

} // namespace trassola::ui
