// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A scene's items as text, kind by kind, so that two pictures compare as what they hold
// and a difference reads as the items that differ.

#include "scene.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace trassola::testing {

inline std::string Text(Rgb colour) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", colour);
    return hex;
}

inline std::string Text(CrossingIndex c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

inline std::string Text(double width) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17g", width);
    return digits;
}

inline std::string Text(const scene::Tile &t) {
    return "tile " + Text(t.at) + " " + Text(t.colour);
}
inline std::string Text(const scene::Segment &s) {
    return "segment " + Text(s.a) + "-" + Text(s.b) + " " + Text(s.colour);
}
inline std::string Text(const scene::Stroke &s) {
    return "stroke " + Text(s.a) + "-" + Text(s.b) + " " + Text(s.colour) + " " + Text(s.width);
}
inline std::string Text(const scene::Path &p) {
    std::string text = "path " + Text(p.colour);
    for (const CrossingIndex c : p.points) {
        text += " " + Text(c);
    }
    return text;
}
inline std::string Text(const scene::Highlight &h) {
    return "highlight " + Text(h.at) + " " + Text(h.colour);
}
inline std::string Text(const scene::Number &n) {
    return "number " + Text(n.at) + " " + std::to_string(n.value) +
           (n.emphasized ? " emphasized" : "");
}
inline std::string Text(const scene::Bar &b) {
    return "bar " + Text(b.a) + "-" + Text(b.b) + " " + Text(b.colour);
}
inline std::string Text(const scene::Marker &m) {
    return "marker " + Text(m.at) + " " + Text(m.fill) + " kind " +
           std::to_string(static_cast<int>(m.kind));
}
inline std::string Text(const scene::Waypoint &w) {
    return "waypoint " + Text(w.at) + " " + w.letter;
}
inline std::string Text(const scene::Ring &r) {
    return "ring " + Text(r.at) + " " + Text(r.colour);
}

// The items of one kind as text, in their order.
template <class Item> std::vector<std::string> Texts(const std::vector<Item> &items) {
    std::vector<std::string> texts;
    for (const Item &item : items) {
        texts.push_back(Text(item));
    }
    return texts;
}

// Every kind of item of a scene, each kind sorted: what the picture holds, in whatever
// order it was found.
using Kinds = std::map<std::string, std::vector<std::string>>;
inline Kinds KindsOf(const scene::Scene &s) {
    Kinds kinds{{"tiles", Texts(s.tiles)},
                {"segments", Texts(s.segments)},
                {"strokes", Texts(s.strokes)},
                {"paths", Texts(s.paths)},
                {"highlights", Texts(s.highlights)},
                {"numbers", Texts(s.numbers)},
                {"bars", Texts(s.bars)},
                {"markers", Texts(s.markers)},
                {"waypoints", Texts(s.waypoints)},
                {"rings", Texts(s.rings)}};
    for (auto &[kind, texts] : kinds) {
        std::sort(texts.begin(), texts.end());
    }
    return kinds;
}

} // namespace trassola::testing
