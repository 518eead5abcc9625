// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QLabel;

namespace trassola::ui {

// Grows a label of a stored layout, from its stored rectangle, right and down up to its
// neighbours (right, bottom), so that no text is cut off whatever sans font is installed.
// A font whose text needs more room than that (wide line spacing) is set smaller for this
// label alone, down to 9 pixels.
void FitLabel(QLabel *label, QRect stored, int right, int bottom);

} // namespace trassola::ui
