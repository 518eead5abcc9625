// SPDX-License-Identifier: GPL-3.0-or-later
#include "qrcode.h"

#include <qrcodegen.hpp>

#include <cstdint>
#include <utility>

namespace trassola {

// Encodes a link's bytes into a square grid of modules with the quiet zone already around it, then
// answers queries on that grid. OfLink is the way in and copies everything out of the library's
// symbol. DarkRuns scans the stored grid through Dark, so its coordinates include the quiet zone
// too.
std::optional<QrCode> QrCode::OfLink(std::string_view link) {
    // Checked here, not left to the library: the browser's module has no exceptions, so a
    // link the library would refuse must never reach it.
    if (link.size() > MaxLinkBytes) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes(link.begin(), link.end());
    const qrcodegen::QrCode symbol =
        qrcodegen::QrCode::encodeBinary(bytes, qrcodegen::QrCode::Ecc::MEDIUM);
    const int size = symbol.getSize();
    const int side = size + 2 * QuietZone;
    // All modules start light and the loops fill only the symbol, which leaves the border light.
    // In version 1, size 21 gives side 29, and the symbol's (0, 0) lands at index 4 × 29 + 4 =
    // 120.
    std::vector<bool> dark(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            dark[static_cast<std::size_t>(y + QuietZone) * static_cast<std::size_t>(side) +
                 static_cast<std::size_t>(x + QuietZone)] = symbol.getModule(x, y);
        }
    }
    char level = 'M';
    // Read back from the symbol, since the library may raise the level above the one asked for.
    switch (symbol.getErrorCorrectionLevel()) {
    case qrcodegen::QrCode::Ecc::LOW:
        level = 'L';
        break;
    case qrcodegen::QrCode::Ecc::MEDIUM:
        level = 'M';
        break;
    case qrcodegen::QrCode::Ecc::QUARTILE:
        level = 'Q';
        break;
    case qrcodegen::QrCode::Ecc::HIGH:
        level = 'H';
        break;
    }
    return QrCode(symbol.getVersion(), level, side, std::move(dark));
}

bool QrCode::Dark(int x, int y) const {
    // Without this test, x == side_ would read the next row's first module.
    if (x < 0 || y < 0 || x >= side_ || y >= side_) {
        return false;
    }
    return dark_[static_cast<std::size_t>(y) * static_cast<std::size_t>(side_) +
                 static_cast<std::size_t>(x)];
}

std::vector<QrCode::Run> QrCode::DarkRuns() const {
    std::vector<Run> runs;
    for (int y = 0; y < side_; ++y) {
        // No increment here: the body moves x past a light module or a whole run.
        for (int x = 0; x < side_;) {
            if (!Dark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < side_ && Dark(x, y)) {
                ++x;
            }
            runs.push_back({start, y, x - start});
        }
    }
    return runs;
}

} // namespace trassola
