// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertexts.h"

namespace trassola::model {

// Passes counts on to the core's Grouped and Shortened and converts the resulting UTF-8 standard
// strings to QString.
QString GroupedText(std::int64_t value, const trassola::NumberStyle &style) {
    return QString::fromStdString(trassola::Grouped(value, style));
}

QString ShortenedText(std::int64_t value, const trassola::NumberStyle &style) {
    return QString::fromStdString(trassola::Shortened(value, style));
}

} // namespace trassola::model
