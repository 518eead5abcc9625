// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenejson.h"

#include "json.h"

#include "gridfileformat.h"

#include <array>

namespace trassola::web {

// Writes whatever the scene holds and does not ask whether the answer is hidden; figures that must
// not reach the page have to be left out when the scene is built. Lists without items come out as
// [], so the page finds all keys in any scene.
std::string SceneJson(const scene::Scene &s, double side) {
    // PageLesson::Hit makes the same placement from the same side, sizes and cell setting. The two
    // must stay alike, or a click would miss the crossing drawn beneath it.
    const Placement cells = PlaceInArea(0, 0, side, side, s.sizeX, s.sizeY, s.squareCells);
    Json out;
    out.Raw("{").Key("sizeX").Int(s.sizeX).Key("sizeY").Int(s.sizeY);
    out.Key("family").Text(gridfile::FamilyName(s.family));
    // Crossing (x, y) lies at (left + (x + 1) * cellWidth, top + (sizeY + 1 - y) *
    // cellHeight), as the hit test maps it.
    out.Key("side").Real(side).Key("left").Real(cells.left).Key("top").Real(cells.top);
    out.Key("cellWidth").Real(cells.cellWidth).Key("cellHeight").Real(cells.cellHeight);
    out.Key("coordinates").Bool(s.coordinates);
    out.Key("signs");
    // null tells the page that the scene has no signs, while the key itself stays.
    if (s.signs) {
        out.Raw("{").Key("start").Text(s.signs->start).Key("goal").Text(s.signs->goal).Raw("}");
    } else {
        out.Raw("null");
    }
    out.Key("tiles").List(s.tiles, [&out](const scene::Tile &i) {
        out.Raw("{").Key("at").At(i.at).Key("colour").Colour(i.colour).Raw("}");
    });
    out.Key("segments").List(s.segments, [&out](const scene::Segment &i) {
        out.Raw("{").Key("a").At(i.a).Key("b").At(i.b).Key("colour").Colour(i.colour).Raw("}");
    });
    out.Key("strokes").List(s.strokes, [&out](const scene::Stroke &i) {
        out.Raw("{").Key("a").At(i.a).Key("b").At(i.b).Key("colour").Colour(i.colour);
        out.Key("width").Real(i.width).Raw("}");
    });
    out.Key("paths").List(s.paths, [&out](const scene::Path &i) {
        // The points are a list inside the list of paths; both write into the same text, so the
        // inner one must be closed before "colour" follows.
        out.Raw("{").Key("points").List(i.points, [&out](CrossingIndex c) { out.At(c); });
        out.Key("colour").Colour(i.colour).Raw("}");
    });
    out.Key("numbers").List(s.numbers, [&out, &s](const scene::Number &i) {
        out.Raw("{").Key("at").At(i.at).Key("value").Count(i.value);
        out.Key("text").Text(Grouped(i.value, s.numberStyle));
        // The value decides, not the length of the text: 999 repeats the grouped text, and 1000 is
        // the first to be shortened.
        out.Key("short").Text(i.value >= 1000 ? Shortened(i.value, s.numberStyle)
                                              : Grouped(i.value, s.numberStyle));
        out.Key("emphasized").Bool(i.emphasized).Raw("}");
    });
    out.Key("bars").List(s.bars, [&out](const scene::Bar &i) {
        out.Raw("{").Key("a").At(i.a).Key("b").At(i.b).Key("colour").Colour(i.colour).Raw("}");
    });
    // Indexed by the marker's kind, so the words must keep the order of that enumeration.
    constexpr std::array<std::string_view, 3> MarkerKinds{"start", "goal", "blocked"};
    out.Key("markers").List(s.markers, [&out, &MarkerKinds](const scene::Marker &i) {
        out.Raw("{").Key("at").At(i.at).Key("fill").Colour(i.fill);
        out.Key("kind").Text(MarkerKinds[static_cast<std::size_t>(i.kind)]);
        out.Key("sign").Colour(scene::SignColour(i.kind)).Raw("}");
    });
    out.Key("waypoints").List(s.waypoints, [&out](const scene::Waypoint &i) {
        out.Raw("{").Key("at").At(i.at).Key("letter").Text(i.letter).Raw("}");
    });
    out.Key("highlights").List(s.highlights, [&out](const scene::Highlight &i) {
        out.Raw("{").Key("at").At(i.at).Key("colour").Colour(i.colour).Raw("}");
    });
    out.Key("rings").List(s.rings, [&out](const scene::Ring &i) {
        out.Raw("{").Key("at").At(i.at).Key("colour").Colour(i.colour).Raw("}");
    });
    out.Raw("}");
    return out.Take();
}

} // namespace trassola::web
