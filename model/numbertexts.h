// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numberstyle.h"

#include <QString>

#include <cstdint>

namespace trassola::model {

// The core's texts of a count (see numberstyle.h) for Qt's widgets and painters.
QString GroupedText(std::int64_t value, const trassola::NumberStyle &style);
QString ShortenedText(std::int64_t value, const trassola::NumberStyle &style);

} // namespace trassola::model
