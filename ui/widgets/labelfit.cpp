// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelfit.h"

#include <QLabel>

namespace trassola::ui {

// Measures the text at ever smaller pixel sizes until it fits the space up to the neighbours or
// the smallest size is reached.
void FitLabel(QLabel *label, QRect stored, int right, int bottom) {
    constexpr int SmallestPixelSize = 9;
    const QSize space(right - stored.left(), bottom - stored.top());
    label->setFont(QFont()); // the form's font again
    QFont font = label->font();
    QSize needed;
    for (;;) {
        needed = QFontMetrics(font)
                     .boundingRect(QRect(QPoint(0, 0), space),
                                   int(label->alignment()) | Qt::TextShowMnemonic, label->text())
                     .size();
        // A font set in points has no pixel size of its own (-1), so the resolved one is the
        // start.
        const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        if ((needed.width() <= space.width() && needed.height() <= space.height()) ||
            pixelSize <= SmallestPixelSize) {
            break;
        }
        font.setPixelSize(pixelSize - 1);
    }
    if (font != label->font()) {
        label->setFont(font);
    }
    // Stored 80 x 20, needed 100 x 18 and space 120 x 30 give 100 x 20.
    label->setGeometry(QRect(stored.topLeft(), stored.size().expandedTo(needed).boundedTo(space)));
}

} // namespace trassola::ui
