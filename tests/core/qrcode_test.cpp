// SPDX-License-Identifier: GPL-3.0-or-later
// The QR code of a lesson's link: the symbol's size and quiet zone by the standard's tables,
// the longest link that fits, the refusal beyond it, and every code read back by zbarimg
// (Debian's zbar-tools, an independent reader) to the exact link.
#include "lessonlink.h"
#include "qrcode.h"

#include "randomlesson.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace trassola {
namespace {

// Byte mode at level M (ISO/IEC 18004, Table 7): what versions 1, 2, 10 and 40 hold.
TEST(QrCodeTest, TheSmallestVersionThatHoldsTheLinkAtLevelMOrMore) {
    // Most of the lengths sit on an edge: 14 bytes still fit version 1 and 15 need version 2, and
    // likewise 26 and 27, 213 and 214.
    const struct {
        std::size_t bytes;
        int version;
    } rows[] = {{1, 1}, {14, 1}, {15, 2}, {26, 2}, {27, 3}, {213, 10}, {214, 11}, {2331, 40}};
    for (const auto &row : rows) {
        const auto code = QrCode::OfLink(std::string(row.bytes, 'a'));
        ASSERT_TRUE(code) << row.bytes;
        EXPECT_EQ(code->Version(), row.version) << row.bytes;
        // A short link may get a stronger level than M where the version has room, so only L is
        // ruled out.
        EXPECT_NE(code->Level(), 'L') << row.bytes;
        // Version 1 has 17 + 4 = 21 modules a side, 29 with the quiet zone of four on both sides;
        // version 40 has 177, or 185.
        EXPECT_EQ(code->Side(), 17 + 4 * row.version + 2 * QrCode::QuietZone) << row.bytes;
    }
    EXPECT_FALSE(QrCode::OfLink(std::string(QrCode::MaxLinkBytes + 1, 'a')))
        << "beyond version 40 at level M";
}

// Four light modules on every side, then the three finder patterns in the symbol's corners
// (7 × 7: a dark ring, a light ring, a dark 3 × 3 core).
TEST(QrCodeTest, FinderPatternsInsideAQuietZone) {
    const auto code = QrCode::OfLink("https://schule.example/trassola.html#grid=4x4");
    ASSERT_TRUE(code);
    const int side = code->Side();
    // One index runs along the whole side and the other across the margin, which covers the four
    // strips, corners included.
    for (int i = 0; i < side; ++i) {
        for (int d = 0; d < QrCode::QuietZone; ++d) {
            EXPECT_FALSE(code->Dark(i, d) || code->Dark(i, side - 1 - d) || code->Dark(d, i) ||
                         code->Dark(side - 1 - d, i))
                << i << ", " << d;
        }
    }
    // Where a pattern seven modules wide begins if it ends at the far quiet zone: 29 - 4 - 7 = 18
    // for version 1.
    const int far = side - QrCode::QuietZone - 7;
    // The fourth corner, right at the bottom, has no finder pattern in a QR code.
    for (const auto &[left, top] :
         {std::pair{QrCode::QuietZone, QrCode::QuietZone}, std::pair{far, QrCode::QuietZone},
          std::pair{QrCode::QuietZone, far}}) {
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                // The distance to the nearest edge of the pattern: 0 is the outer ring, 1 the
                // light ring, 2 and 3 the core. Module (1, 3) gives 1 and is light.
                const int ring = std::min(std::min(x, 6 - x), std::min(y, 6 - y));
                EXPECT_EQ(code->Dark(left + x, top + y), ring != 1) << left + x << ", " << top + y;
            }
        }
    }
}

TEST(QrCodeTest, DarkRunsAreTheDarkModules) {
    const auto code = QrCode::OfLink("https://schule.example/#grid=25x25&family=schroeder");
    ASSERT_TRUE(code);
    // The runs are painted onto an empty picture that is then compared module by module, so a run
    // that is missing shows up as well as one too long.
    std::vector<bool> drawn(static_cast<std::size_t>(code->Side() * code->Side()));
    for (const QrCode::Run &run : code->DarkRuns()) {
        // An empty run would paint nothing, and the comparison below would not notice it.
        ASSERT_GT(run.length, 0);
        for (int x = run.x; x < run.x + run.length; ++x) {
            drawn[static_cast<std::size_t>(run.y * code->Side() + x)] = true;
        }
    }
    for (int y = 0; y < code->Side(); ++y) {
        for (int x = 0; x < code->Side(); ++x) {
            EXPECT_EQ(drawn[static_cast<std::size_t>(y * code->Side() + x)], code->Dark(x, y));
        }
    }
}

TEST(QrCodeTest, TheAddressOwnFragmentMakesWayForTheLesson) {
    // The first address brings a fragment, which must be replaced and not added to; the second has
    // none.
    EXPECT_EQ(gridfile::WriteAddress("https://s.example/t.html#grid=2x2", LessonState{}),
              "https://s.example/t.html#grid=4x4&family=delannoy");
    EXPECT_EQ(gridfile::WriteAddress("file:///media/USB/trassola.html", LessonState{}),
              "file:///media/USB/trassola.html#grid=4x4&family=delannoy");
}

// What zbarimg reads in the code drawn at 3 pixels a module as a PGM file.
std::string ReadBack(const QrCode &code) {
    constexpr int Scale = 3;
    // The process number keeps test programs that run at the same time from writing to one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("trassola-qr-" + std::to_string(getpid()) + ".pgm");
    {
        // The stream lives in a block of its own, so the file is complete and closed before
        // zbarimg opens it.
        std::ofstream out(file, std::ios::binary);
        const int side = code.Side() * Scale;
        // A binary PGM: the width, the height and the largest value, then one byte a pixel, 0 for
        // black and 255 for white.
        out << "P5\n" << side << ' ' << side << "\n255\n";
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                out.put(code.Dark(x / Scale, y / Scale) ? '\0' : '\xff');
            }
        }
    }
    std::string read;
    // If the command cannot be started, the result stays empty and the caller's comparison fails.
    if (FILE *zbar = popen(("zbarimg --quiet --raw --nodbus " + file.string()).c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, zbar)) > 0;) {
            read.append(buffer, n);
        }
        pclose(zbar);
    }
    std::filesystem::remove(file);
    // zbarimg ends what it prints with a line break that is not part of the link.
    if (!read.empty() && read.back() == '\n') {
        read.pop_back();
    }
    return read;
}

TEST(QrCodeTest, ZbarimgReadsTheExactLink) {
    // A machine without the reader skips the test and does not fail it.
    if (std::system("zbarimg --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    }
    std::string printable;
    // The 95 printable ASCII characters, from the space to the tilde.
    for (char c = ' '; c <= '~'; ++c) {
        printable += c;
    }
    // Must not be longer than MaxLinkBytes: the last row pads it up to that limit, and the
    // unsigned difference would wrap around.
    const std::string largest = gridfile::WriteAddress(
        "https://lernplattform.schule.example/mod/resource/trassola/index.html",
        testing::LargestLesson());
    const struct {
        const char *name;
        std::string link;
    } rows[] = {
        {"a new lesson", gridfile::WriteAddress("file:///media/USB/trassola.html", {})},
        {"every printable character", printable},
        {"the largest lesson", largest},
        {"the longest link that fits",
         largest + std::string(QrCode::MaxLinkBytes - largest.size(), 'x')},
    };
    for (const auto &row : rows) {
        const auto code = QrCode::OfLink(row.link);
        ASSERT_TRUE(code) << row.name;
        // Reading back the exact text checks the whole symbol, not only the parts the tests above
        // look at.
        EXPECT_EQ(ReadBack(*code), row.link) << row.name;
    }
}

} // namespace
} // namespace trassola
