// SPDX-License-Identifier: GPL-3.0-or-later
// The native core's answers for random grids, one JSON object a line, for the browser
// module's tests to compare with:
//     web_oracle SEED N
// Each line: {"fragment": "...", "count": "...", "paths": [[x, y, "paths", "toGoal"], ...],
// "file": "..."} with every crossing of the grid in use and the grid file written; a third
// of the grids with closed streets and waypoints too.
//     web_oracle files SEED N
// Each line: {"bytes": "hex", "refusal": R, "fragment": "..."}: a grid file mutated at
// random (half of them version 4, with closed streets and waypoints), the reader's refusal
// (0 for none) and, where it reads, the grid as a link.
//     web_oracle qr SEED N
// Each line: {"address": "...", "fragment": "...", "rows": ["0110…", …]}: a random grid on
// a page address from a few characters to some 1,000, and the QR code of the lesson's link
// by the desktop's encoder, row by row with the quiet zone (1 dark), or "rows": null where
// the link is too long for one.
#include "gridfileformat.h"
#include "gridstate.h"
#include "lattice.h"
#include "qrcode.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Link(const trassola::GridState &state);

// Closes up to streets streets and marks up to waypoints waypoints anywhere in the table.
void AddStreetsAndWaypoints(std::mt19937_64 &random, trassola::GridState &state, int streets,
                            int waypoints) {
    for (int k = static_cast<int>(random() % static_cast<unsigned>(streets + 1)); k > 0; --k) {
        const trassola::Street street{{static_cast<int>(random() % trassola::TableSize),
                                       static_cast<int>(random() % trassola::TableSize)},
                                      static_cast<trassola::Step>(random() % 3)};
        if (trassola::Lattice::InTable(street.To().x, street.To().y)) {
            state.SetStreet(street, true);
        }
    }
    for (int k = static_cast<int>(random() % static_cast<unsigned>(waypoints + 1)); k > 0; --k) {
        state.waypoints[random() % trassola::TableSize][random() % trassola::TableSize] = true;
    }
}

// A JSON string's content: the characters JSON escapes as \uXXXX, the rest as it is.
std::string Escaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// Files of random grids with one to four edits each: flipped bits, bytes removed or put
// in, troublesome tokens put in, the end cut off.
int MutatedFiles(std::mt19937_64 &random, long n) {
    static const char *const Tokens[] = {"26",
                                         "0",
                                         "-1",
                                         "25",
                                         "1e9",
                                         "null",
                                         "true",
                                         "[]",
                                         "{}",
                                         "\"\"",
                                         "[[",
                                         "]]",
                                         ",",
                                         ":",
                                         "\xff",
                                         "1.5",
                                         "2.0",
                                         "1e309",
                                         "99999999999999999999"};
    for (long i = 0; i < n; ++i) {
        trassola::GridState state;
        state.sizeX = 1 + static_cast<int>(random() % trassola::MaxSize);
        state.sizeY = 1 + static_cast<int>(random() % trassola::MaxSize);
        state.family = static_cast<trassola::Family>(random() % 4);
        for (int k = static_cast<int>(random() % 8); k > 0; --k) {
            state.blocked[random() % trassola::TableSize][random() % trassola::TableSize] = true;
        }
        if (random() % 2 == 0) {
            AddStreetsAndWaypoints(random, state, 6, 3);
        }
        std::string bytes = trassola::gridfile::Write(state);
        for (int e = static_cast<int>(random() % 4); e >= 0 && !bytes.empty(); --e) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 5) {
            case 0:
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
                break;
            case 1:
                bytes.erase(at, 1 + random() % 8);
                break;
            case 2:
                bytes.insert(at, 1, static_cast<char>(random() % 256));
                break;
            case 3:
                bytes.insert(at, Tokens[random() % std::size(Tokens)]);
                break;
            default:
                bytes.resize(at);
            }
        }
        const trassola::gridfile::ReadResult read = trassola::gridfile::Read(bytes);
        std::string hex;
        for (const char c : bytes) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
            hex += two;
        }
        std::printf("{\"bytes\":\"%s\",\"refusal\":%d,\"at\":%zu,\"name\":\"%s\","
                    "\"fragment\":\"%s\"}\n",
                    hex.c_str(), static_cast<int>(read.refusal), read.at,
                    Escaped(read.name).c_str(), read.state ? Link(*read.state).c_str() : "");
    }
    return 0;
}

std::string Link(const trassola::GridState &state) {
    const char *families[] = {"delannoy", "schroeder", "grid", "dyck"};
    std::string fragment = "grid=" + std::to_string(state.sizeX) + "x" +
                           std::to_string(state.sizeY) +
                           "&family=" + families[static_cast<int>(state.family)];
    std::string blocks;
    std::string closed;
    std::string waypoints;
    for (int x = 0; x < trassola::TableSize; ++x) {
        for (int y = 0; y < trassola::TableSize; ++y) {
            const auto ux = static_cast<std::size_t>(x);
            const auto uy = static_cast<std::size_t>(y);
            const std::string at = std::to_string(x) + "." + std::to_string(y);
            if (state.blocked[ux][uy]) {
                blocks += (blocks.empty() ? "" : ",") + at;
            }
            for (int step = 0; step < 3; ++step) {
                if (state.StreetClosed({{x, y}, static_cast<trassola::Step>(step)})) {
                    closed += (closed.empty() ? "" : ",") + at + "END"[step];
                }
            }
            if (state.waypoints[ux][uy]) {
                waypoints += (waypoints.empty() ? "" : ",") + at;
            }
        }
    }
    // The blocks as a bitmap where that is shorter: bit x * 26 + y, each byte's highest
    // first, in base64url without padding.
    std::string map;
    {
        static const char Digits[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::vector<bool> bits(((trassola::TableSize * trassola::TableSize + 7) / 8) * 8);
        for (std::size_t i = 0; i < trassola::TableSize * trassola::TableSize; ++i) {
            bits[i] = state.blocked[i / trassola::TableSize][i % trassola::TableSize];
        }
        for (std::size_t i = 0; i < bits.size(); i += 6) {
            unsigned digit = 0;
            for (std::size_t j = i; j < i + 6; ++j) {
                digit = digit << 1 | (j < bits.size() && bits[j] ? 1U : 0U);
            }
            map += Digits[digit];
        }
    }
    fragment += blocks.empty()                ? ""
                : map.size() < blocks.size() ? "&blockmap=" + map
                                             : "&blocks=" + blocks;
    fragment += closed.empty() ? "" : "&closed=" + closed;
    return fragment + (waypoints.empty() ? "" : "&waypoints=" + waypoints);
}

// The i-th random grid: from none to a third of the table blocked, every third one with
// closed streets and waypoints too.
trassola::GridState RandomGrid(std::mt19937_64 &random, long i) {
    trassola::GridState state;
    state.sizeX = 1 + static_cast<int>(random() % trassola::MaxSize);
    state.sizeY = 1 + static_cast<int>(random() % trassola::MaxSize);
    state.family = static_cast<trassola::Family>(random() % 4);
    const int blocks = static_cast<int>(random() % 226);
    for (int k = 0; k < blocks; ++k) {
        state.blocked[random() % trassola::TableSize][random() % trassola::TableSize] = true;
    }
    if (i % 3 == 2) {
        AddStreetsAndWaypoints(random, state, 40, 4);
    }
    return state;
}

int QrCodes(std::mt19937_64 &random, long n) {
    for (long i = 0; i < n; ++i) {
        const std::string fragment = Link(RandomGrid(random, i));
        std::string address = "https://schule.example/";
        for (auto folders = random() % (i % 4 == 3 ? 250 : 8); folders > 0; --folders) {
            address += "mathe-" + std::to_string(random() % 1000) + "/";
        }
        address += "trassola.html";
        const auto code = trassola::QrCode::OfLink(address + "#" + fragment);
        std::printf("{\"address\":\"%s\",\"fragment\":\"%s\",\"rows\":", address.c_str(),
                    fragment.c_str());
        if (!code) {
            std::printf("null}\n");
            continue;
        }
        for (int y = 0; y < code->Side(); ++y) {
            std::printf("%s\"", y == 0 ? "[" : ",");
            for (int x = 0; x < code->Side(); ++x) {
                std::putchar(code->Dark(x, y) ? '1' : '0');
            }
            std::printf("\"");
        }
        std::printf("]}\n");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 4 && std::string(argv[1]) == "files") {
        std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
        return MutatedFiles(random, std::strtol(argv[3], nullptr, 10));
    }
    if (argc == 4 && std::string(argv[1]) == "qr") {
        std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
        return QrCodes(random, std::strtol(argv[3], nullptr, 10));
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: web_oracle SEED N | web_oracle files SEED N | web_oracle qr SEED N\n");
        return 2;
    }
    std::mt19937_64 random(std::strtoull(argv[1], nullptr, 10));
    const long n = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < n; ++i) {
        const trassola::GridState state = RandomGrid(random, i);
        const std::string fragment = Link(state);
        trassola::Lattice lattice;
        trassola::Apply(state, lattice);
        lattice.Count();
        lattice.CountToGoal();
        std::printf("{\"fragment\":\"%s\",\"count\":\"%lld\",\"paths\":[", fragment.c_str(),
                    static_cast<long long>(lattice.GoalPaths()));
        for (int x = 0; x <= state.sizeX; ++x) {
            for (int y = 0; y <= state.sizeY; ++y) {
                std::printf("%s[%d,%d,\"%lld\",\"%lld\"]", x + y == 0 ? "" : ",", x, y,
                            static_cast<long long>(lattice.At(x, y).Paths),
                            static_cast<long long>(lattice.PathsToGoal(x, y)));
            }
        }
        std::printf("],\"file\":\"%s\"}\n", Escaped(trassola::gridfile::Write(state)).c_str());
    }
    return 0;
}
