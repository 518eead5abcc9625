// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace trassola {

// A link as a QR code, by Debian's qrcodegen 1.8.0 (the desktop links libqrcodegencpp, the
// browser's module compiles the same version's source): the link's bytes as one segment in
// byte mode, at error correction level M (some 15 % of the symbol may be lost to a glare on
// the projector or a phone's shaky picture) or higher where the same version holds it, in
// the smallest version that holds it.
class QrCode {
public:
    // Light modules around the symbol on each side, which a reader needs to find it.
    static constexpr int QuietZone = 4;
    // What version 40 holds at level M in byte mode: the longest lesson's link (some 1,500
    // characters) with a page address of some 800.
    static constexpr std::size_t MaxLinkBytes = 2331;

    // Nothing for a link longer than MaxLinkBytes.
    static std::optional<QrCode> OfLink(std::string_view link);

    // 1 to 40.
    int Version() const { return version_; }
    // 'L', 'M', 'Q' or 'H'; never below 'M'.
    char Level() const { return level_; }
    // Modules a side, the quiet zone included: 17 + 4 × Version() + 2 × QuietZone.
    int Side() const { return side_; }
    // (0, 0) is the top left of the quiet zone; false outside the symbol.
    bool Dark(int x, int y) const;

    // The dark modules as runs along the rows, top to bottom and left to right: the
    // picture each edition draws.
    struct Run {
        int x;
        int y;
        int length;
        bool operator==(const Run &) const = default;
    };
    std::vector<Run> DarkRuns() const;

private:
    QrCode(int version, char level, int side, std::vector<bool> dark)
        : version_(version)
        , level_(level)
        , side_(side)
        , dark_(std::move(dark)) {}

    int version_;
    char level_;
    int side_;
    std::vector<bool> dark_; // Side() × Side(), row by row
};

} // namespace trassola
