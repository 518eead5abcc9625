// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberlayout.h"

#include "digitfont.h"
#include "numberseats.h"
#include "numbertexts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cstdint>

namespace trassola::render {

NumberLayout LayOutNumbers(const scene::Scene &scene, const PainterStyle &style, const QFont &base,
                           const QPaintDevice *device) {
    NumberLayout layout;
    layout.font = base;
    if (scene.numbers.empty()) {
        return layout;
    }
    const QSizeF cell = CellOf(style);
    const NumberSeats seats = SeatsOf(scene, style);
    // A number's box is as high as the digits' ink: they stand on its bottom edge.
    const auto inkHeight = [](const QFontMetricsF &metrics) {
        return metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
    };
    // Measures by the digit table where the font has one, else text by text.
    // The emphasized are set in bold, and their fields are as wide.
    struct Measure {
        QFontMetricsF metrics;
        QFontMetricsF boldMetrics;
        DigitFont digits;
        qreal ink;
        qreal Width(const QString &text, bool bold) const {
            if (bold) {
                return boldMetrics.horizontalAdvance(text);
            }
            return digits.Covers(text) ? digits.Width(text) : metrics.horizontalAdvance(text);
        }
    };
    const auto measure = [&](const QFont &font) {
        QFontMetricsF metrics(font, const_cast<QPaintDevice *>(device));
        QFont bold = font;
        bold.setBold(true);
        const qreal ink = inkHeight(metrics);
        return Measure{std::move(metrics), QFontMetricsF(bold, const_cast<QPaintDevice *>(device)),
                       DigitFont(font), ink};
    };
    const auto seatOf = [&scene](const scene::Number &n) {
        if (n.at.x == 0 && n.at.y == 0) {
            return NumberSeat::BelowStart;
        }
        if (n.at.y == scene.sizeY && n.at.x >= scene.sizeX - 1) {
            return n.at.x == scene.sizeX ? NumberSeat::AboveGoal : NumberSeat::BesideGoal;
        }
        return NumberSeat::Beside;
    };
    const auto atWaypoint = [&scene](const scene::Number &n) {
        return std::any_of(scene.waypoints.begin(), scene.waypoints.end(),
                           [&n](const scene::Waypoint &w) { return w.at == n.at; });
    };
    const auto ringedAt = [&scene](const scene::Number &n) {
        return std::any_of(scene.highlights.begin(), scene.highlights.end(),
                           [&n](const scene::Highlight &h) { return h.at == n.at; });
    };
    const auto fitsAt = [&](const Measure &m, const QString &text, bool bold, NumberSeat seat,
                            bool waypoint, bool ringed) {
        return seats.Fits(seat, m.Width(text, bold), m.ink, waypoint, ringed);
    };
    const auto fits = [&](const Measure &m, const QString &text, bool bold) {
        return fitsAt(m, text, bold, NumberSeat::Beside, false, false);
    };
    // The shortened texts are made only where they are used: for all numbers when every
    // one must fit (exports), else for those that do not fit in full.
    // Those in bold, at the start or the goal or at a waypoint are measured one by one,
    // the others by their shapes.
    std::vector<QString> fullTexts;
    std::vector<std::size_t> special;
    for (const scene::Number &n : scene.numbers) {
        if (n.emphasized || seatOf(n) != NumberSeat::Beside || atWaypoint(n) || ringedAt(n)) {
            special.push_back(fullTexts.size());
        }
        fullTexts.push_back(model::GroupedText(n.value, scene.numberStyle));
    }
    const auto shortText = [&](std::size_t i) {
        const std::int64_t value = scene.numbers[i].value;
        return value >= 1000 ? model::ShortenedText(value, scene.numberStyle) : fullTexts[i];
    };
    // Digits are all of one width, so texts that differ only in their digits are as wide:
    // one of each shape (a grouped number's by its length, a shortened one's also by its
    // superscript exponent, whose digits may differ in width) decides whether all fit.
    const auto oneOfEachShape = [](const std::vector<QString> &texts) {
        const auto shape = [](QString text) {
            for (QChar &c : text) {
                if (c >= u'0' && c <= u'9') {
                    c = u'0';
                }
            }
            return text;
        };
        std::vector<QString> shapes;
        std::vector<QString> candidates;
        for (const QString &t : texts) {
            QString s = shape(t);
            if (std::find(shapes.begin(), shapes.end(), s) == shapes.end()) {
                shapes.push_back(std::move(s));
                candidates.push_back(t);
            }
        }
        return candidates;
    };
    std::vector<QString> fullShapes;
    for (std::size_t i = 0; i < fullTexts.size(); ++i) {
        if (std::find(special.begin(), special.end(), i) == special.end() &&
            std::none_of(fullShapes.begin(), fullShapes.end(),
                         [&](const QString &t) { return t.size() == fullTexts[i].size(); })) {
            fullShapes.push_back(fullTexts[i]);
        }
    }
    std::vector<QString> shortTexts;
    std::vector<QString> shortShapes;
    const auto allFit = [&](const QFont &font, bool shortened) {
        if (shortened && shortTexts.empty()) {
            for (std::size_t i = 0; i < fullTexts.size(); ++i) {
                shortTexts.push_back(shortText(i));
            }
            std::vector<QString> plain;
            for (std::size_t i = 0; i < shortTexts.size(); ++i) {
                if (std::find(special.begin(), special.end(), i) == special.end()) {
                    plain.push_back(shortTexts[i]);
                }
            }
            shortShapes = oneOfEachShape(plain);
        }
        const Measure m = measure(font);
        const std::vector<QString> &texts = shortened ? shortShapes : fullShapes;
        const std::vector<QString> &all = shortened ? shortTexts : fullTexts;
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString &t) { return fits(m, t, false); }) &&
               std::all_of(special.begin(), special.end(), [&](std::size_t i) {
                   const scene::Number &n = scene.numbers[i];
                   return fitsAt(m, all[i], n.emphasized, seatOf(n), atWaypoint(n), ringedAt(n));
               });
    };
    const auto withSize = [&base](qreal pixels) {
        QFont font = base;
        font.setPixelSize(std::max(1, qRound(pixels)));
        return font;
    };
    qreal size = std::max(1.0, 0.22 * std::min(cell.width(), cell.height()));
    while (size > style.minimumNumberPixels && !allFit(withSize(size), false)) {
        size *= 0.9;
    }
    if (size < style.minimumNumberPixels) {
        size = style.minimumNumberPixels;
        if (!style.omitUnfitting) {
            while (size > 1 && !allFit(withSize(size), true)) {
                size *= 0.9;
            }
        }
    }
    layout.font = withSize(size);
    layout.padding = seats.padding;
    const Measure m = measure(layout.font);
    // Beyond the ring's reach, and beyond the bottom row's numbers below the start.
    const qreal clearance = std::max({style.ringRadius, style.markerRadius, seats.ring}) + 2;
    for (std::size_t i = 0; i < scene.numbers.size(); ++i) {
        const scene::Number &n = scene.numbers[i];
        const QPointF at = style.position(n.at.x, n.at.y);
        const NumberSeat seat = seatOf(n);
        const bool waypoint = atWaypoint(n);
        const bool ringed = ringedAt(n);
        QString text = fullTexts[i];
        const bool total =
            n.emphasized && (seat == NumberSeat::BelowStart || seat == NumberSeat::AboveGoal);
        if (style.omitUnfitting && total && !fitsAt(m, text, true, seat, false, ringed)) {
            // The total in full in the free margin band beside its corner of the grid:
            // above the top row ending a cell right of the goal, or below the bottom
            // row's numbers starting a cell left of the start. Kept inside the margin, at
            // the cost of the ring's edge where cells are small.
            const bool goal = seat == NumberSeat::AboveGoal;
            const qreal below = seats.gap + 2 * seats.padding + m.ink + 2;
            const qreal edge = seats.padding + 1;
            const qreal top =
                goal ? std::max(at.y() - clearance - m.ink, at.y() - cell.height() + edge)
                     : std::min(at.y() + std::max(clearance, below),
                                at.y() + cell.height() - m.ink - edge);
            const qreal width = m.Width(text, true);
            const qreal left =
                goal ? at.x() + cell.width() - edge - width : at.x() - cell.width() + edge;
            layout.entries.push_back({QRectF(left, top, width, m.ink), text, true, n.at});
            continue;
        }
        if (!fitsAt(m, text, n.emphasized, seat, waypoint, ringed)) {
            text = shortText(i);
        }
        if (style.omitUnfitting && !fitsAt(m, text, n.emphasized, seat, waypoint, ringed)) {
            continue; // shown by the figures on hover instead
        }
        const QPointF corner =
            seats.InkCorner(seat, m.Width(text, n.emphasized), m.ink, waypoint, ringed);
        const QRectF box(at + corner, QSizeF(m.Width(text, n.emphasized), m.ink));
        layout.entries.push_back({box, std::move(text), n.emphasized, n.at});
    }
    return layout;
}

} // namespace trassola::render
