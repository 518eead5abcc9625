// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>

namespace trassola::render {

// Numbers are set glyph by glyph from one table of the characters they are written in
// (digits, separators, the decimal mark, the sign and superscript digits of the shortened
// form): a few hundred numbers per refresh would otherwise each be measured and shaped
// (about 8 µs apiece). They stand side by side without kerning, so a number's width is the
// sum of its glyphs' advances, the same as the text measured whole. A text with a
// character the font has no glyph for is left to QPainter's text, which falls back on
// another font.
class DigitFont {
public:
    explicit DigitFont(const QFont &font);

    // The font has the digits and the separators.
    bool Valid() const { return valid_; }
    // Every character of text is in the table, with a glyph.
    bool Covers(const QString &text) const {
        return valid_ && std::all_of(text.begin(), text.end(),
                                     [this](QChar c) { return glyph_[Slot(c)] != 0; });
    }
    const QRawFont &Raw() const { return raw_; }
    // For a text the table covers.
    qreal Width(const QString &text) const {
        qreal width = 0;
        for (const QChar c : text) {
            width += advance_[Slot(c)];
        }
        return width;
    }
    // Adds the glyphs of a covered text with its baseline starting at origin.
    void Append(const QString &text, QPointF origin, QList<quint32> &glyphs,
                QList<QPointF> &positions) const {
        for (const QChar c : text) {
            glyphs.append(glyph_[Slot(c)]);
            positions.append(origin);
            origin.rx() += advance_[Slot(c)];
        }
    }

private:
    // The characters beyond ASCII that numbers use.
    static constexpr std::array<char16_t, 13> Others{u'·', u'×', u'⁰', u'¹', u'²', u'³', u'⁴',
                                                     u'⁵', u'⁶', u'⁷', u'⁸', u'⁹', u'⁻'};
    static constexpr std::size_t Slots = 128 + Others.size();
    // ASCII by its code, the others after it; slot 0 (NUL, no glyph) for any other.
    static std::size_t Slot(QChar c) {
        const char16_t code = c.unicode();
        if (code < 128) {
            return code;
        }
        const auto found = std::find(Others.begin(), Others.end(), code);
        return found == Others.end() ? 0 : 128 + static_cast<std::size_t>(found - Others.begin());
    }

    QRawFont raw_;
    bool valid_ = false;
    std::array<quint32, Slots> glyph_{};
    std::array<qreal, Slots> advance_{};
};

} // namespace trassola::render
