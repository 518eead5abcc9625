// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerletters.h"

#include <QCoreApplication>

namespace trassola::ui {

// Looks both letters up at each call, so they follow the language then installed. The context is
// spelled out because a free function has no tr() of its own.
scene::MarkerSigns MarkerLetters() {
    return {QCoreApplication::translate("trassola::ui::MarkerLetters", "S",
                                        "the letter in the start's marker: Start")
                .toStdString(),
            QCoreApplication::translate("trassola::ui::MarkerLetters", "Z",
                                        "the letter in the goal's marker: Ziel")
                .toStdString()};
}

} // namespace trassola::ui
