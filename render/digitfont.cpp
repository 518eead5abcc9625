// SPDX-License-Identifier: GPL-3.0-or-later
#include "digitfont.h"

namespace trassola::render {

// Looks up the glyph and advance of each number character once, so that Covers, Width and Append
// only read the table; after an early return valid_ stays false and Covers refuses every text.
DigitFont::DigitFont(const QFont &font)
    : raw_(QRawFont::fromFont(font)) {
    if (!raw_.isValid()) {
        return;
    }
    QString characters = QStringLiteral("0123456789.,- ");
    for (const char16_t c : Others) {
        characters += QChar(c);
    }
    const QList<quint32> glyphs = raw_.glyphIndexesForString(characters);
    // The loop below pairs glyphs with characters by index, so the counts must match.
    if (glyphs.size() != characters.size()) {
        return;
    }
    const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const std::size_t slot = Slot(characters[i]);
        glyph_[slot] = glyphs[i];
        advance_[slot] = advances[i].x();
    }
    // A missing minus, space or superscript does not spoil the font: its slot holds glyph 0, and
    // Covers refuses just the texts that use it.
    const QString essential = QStringLiteral("0123456789.,");
    valid_ = std::all_of(essential.begin(), essential.end(),
                         [this](QChar c) { return glyph_[Slot(c)] != 0; });
}

} // namespace trassola::render
