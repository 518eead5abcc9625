// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonreader.h"

#include "lessonfields.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace trassola::gridfile {

namespace {

// Every refusal sets the reason and its details and returns false, so that each check
// reads as one line.
class Refuser {
public:
    // Keeps a reference to the caller's result, which must outlive this object.
    explicit Refuser(ReadResult &result)
        : result_(result) {}
    // Overwrites both numbers but leaves the name alone, so a caller may set result.name first and
    // then refuse. It is const because it writes through the reference.
    bool operator()(Refusal why, long long first = 0, long long second = 0) const {
        result_.refusal = why;
        result_.first = first;
        result_.second = second;
        return false;
    }
    bool Named(Refusal why, std::string_view name) const {
        result_.name = ShownName(name);
        return (*this)(why);
    }

private:
    ReadResult &result_;
};

// Names and items are parallel lists, and the loop stops at the shorter. It returns the first
// match, or null; ReadView refuses repeated names before it calls this.
const Value *Member(const Value &object, std::string_view name) {
    for (std::size_t i = 0; i < object.names.size() && i < object.items.size(); ++i) {
        if (object.names[i] == name) {
            return &object.items[i];
        }
    }
    return nullptr;
}

bool Whole(const Value &v) {
    // Infinity equals its own floor, so it needs the separate isfinite test.
    return v.kind == Value::Kind::Number && std::isfinite(v.number) &&
           v.number == std::floor(v.number);
}

// The crossings [x, y] of a list into table, each at most once.
bool ReadCrossings(const Value &list, std::array<std::array<bool, TableSize>, TableSize> &table,
                   Refusal notList, Refusal outside, Refusal twice, const Refuser &refuse) {
    // The table must come in empty, since a cell already set counts as a duplicate. The first bad
    // item ends the reading and leaves the earlier ones marked, so on false the caller must drop
    // the table.
    if (list.kind != Value::Kind::Array) {
        return refuse(notList);
    }
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // The range is that of the table, not of the lesson's grid, and it keeps both indices
        // below within bounds.
        const auto crossing = Pair(list.items[i], 0, MaxSize);
        if (!crossing) {
            // Items are reported by their place counted from 1.
            return refuse(outside, static_cast<long long>(i) + 1);
        }
        bool &cell = table[static_cast<std::size_t>(crossing->first)]
                          [static_cast<std::size_t>(crossing->second)];
        if (cell) {
            return refuse(twice, crossing->first, crossing->second);
        }
        cell = true;
    }
    return true;
}

// Version 4's closed streets, [x, y, step] each, streets of the table each once.
bool ReadStreets(const Value &closed, GridState &state, ReadResult &result,
                 const Refuser &refuse) {
    if (closed.kind != Value::Kind::Array) {
        return refuse(Refusal::StreetsNotList);
    }
    for (std::size_t i = 0; i < closed.items.size(); ++i) {
        const Value &item = closed.items[i];
        const auto number = static_cast<long long>(i) + 1;
        // Tests the shape before any part is used: the length before the indexing, and one
        // character before text[0]. A coordinate of 1.5 is a bad street here, while a whole 30
        // passes and is refused below as outside.
        if (item.kind != Value::Kind::Array || item.items.size() != 3 || !Whole(item.items[0]) ||
            !Whole(item.items[1]) || item.items[2].kind != Value::Kind::String ||
            item.items[2].text.size() != 1 ||
            StepLetters.find(item.items[2].text[0]) == std::string_view::npos) {
            return refuse(Refusal::BadStreet, number);
        }
        const auto x = WholeNumber(&item.items[0], 0, MaxSize);
        const auto y = WholeNumber(&item.items[1], 0, MaxSize);
        const std::size_t step = StepLetters.find(item.items[2].text[0]);
        // The zeros only allow the street to be built; if x or y is missing, the next test refuses
        // before they count.
        const Street street{{x.value_or(0), y.value_or(0)}, static_cast<Step>(step)};
        // Both ends must lie in the table, so a street that starts on the last row or column and
        // leads out of it is refused.
        if (!x || !y || !Lattice::InTable(street.To().x, street.To().y)) {
            return refuse(Refusal::StreetOutside, number);
        }
        if (state.StreetClosed(street)) {
            // The step's letter travels in the name, because the two numbers are taken by the
            // crossing.
            result.name = std::string(1, StepLetters[step]);
            return refuse(Refusal::StreetTwice, *x, *y);
        }
        state.SetStreet(street, true);
    }
    return true;
}

// The view of a version: exactly its fields' entries and the path, each of its kind, the
// path a whole path of the lesson's grid.
bool ReadView(const Value &view, int version, LessonState &lesson, const Refuser &refuse) {
    if (view.kind != Value::Kind::Object) {
        return refuse.Named(Refusal::BadView, "view");
    }
    // A field newer than the version counts as unknown: "steps" came with version 5, so a version
    // 3 view that has it is refused.
    const auto known = [version](std::string_view name) {
        return name == "path" ||
               std::any_of(LessonFields().begin(), LessonFields().end(),
                           [&](const LessonField &f) { return f.fileKey == name && f.version <= version; });
    };
    for (const std::string &name : view.names) {
        // Refusing repeats here makes the lookup by Member below unambiguous.
        if (!known(name) || std::count(view.names.begin(), view.names.end(), name) > 1) {
            return refuse.Named(Refusal::BadView, name);
        }
    }
    for (const LessonField &field : LessonFields()) {
        if (field.version > version) {
            continue;
        }
        const Value *value = Member(view, field.fileKey);
        // Stays empty for a missing entry, a wrong kind, a value out of range or an unknown name,
        // so the single test below refuses them all.
        std::optional<int> read;
        if (value != nullptr && field.kind == LessonField::Kind::Flag &&
            value->kind == Value::Kind::Boolean) {
            read = value->number != 0 ? 1 : 0;
        } else if (value != nullptr && field.kind == LessonField::Kind::Number) {
            read = WholeNumber(value, field.least, field.most);
        } else if (value != nullptr && field.kind == LessonField::Kind::Choice &&
                   value->kind == Value::Kind::String) {
            // The index in choices is the stored value: "turns" is the second statistic and reads
            // as 1.
            const auto found = std::find(field.choices.begin(), field.choices.end(), value->text);
            if (found != field.choices.end()) {
                read = static_cast<int>(found - field.choices.begin());
            }
        }
        // The step on show is one of the grid's steps.
        if (!read || (field.field == Field::StepShown && *read >= StepCount(lesson.grid))) {
            return refuse.Named(Refusal::BadView, field.fileKey);
        }
        field.set(lesson, *read);
    }
    const Value *path = Member(view, "path");
    if (path == nullptr || path->kind != Value::Kind::String) {
        return refuse.Named(Refusal::BadView, "path");
    }
    for (const char letter : path->text) {
        const std::size_t step = StepLetters.find(letter);
        if (step == std::string_view::npos) {
            // Drops the steps read so far, so a refused path does not stay half filled.
            lesson.path.clear();
            return refuse(Refusal::BadPath, 0);
        }
        lesson.path.push_back(static_cast<Step>(step));
    }
    // An empty word means that no path is on show.
    if (lesson.path.empty()) {
        return true;
    }
    // The path is checked against lesson.grid, so size, family, blocks and closed streets must all
    // have been read into it before ReadView is called.
    Lattice lattice;
    Apply(lesson.grid, lattice);
    lattice.Count();
    const WordCheck check = CheckWord(lattice, lesson.path);
    if (check.problem != WordCheck::None) {
        lesson.path.clear();
        return refuse(Refusal::BadPath, check.step, check.problem);
    }
    return true;
}

// Version 5's names of points, [x, y, name] each, and its task.
bool ReadNames(const Value &names, LessonState &lesson, const Refuser &refuse) {
    if (names.kind != Value::Kind::Array) {
        return refuse(Refusal::BadName, 0);
    }
    // Tested before the loop, so that an overlong list is refused without looking at its items.
    if (names.items.size() > MaxNames) {
        return refuse(Refusal::TooManyNames);
    }
    std::set<std::pair<int, int>> named;
    for (std::size_t i = 0; i < names.items.size(); ++i) {
        const Value &item = names.items[i];
        const auto number = static_cast<long long>(i) + 1;
        if (item.kind != Value::Kind::Array || item.items.size() != 3) {
            return refuse(Refusal::BadName, number);
        }
        const auto x = WholeNumber(&item.items[0], 0, MaxSize);
        const auto y = WholeNumber(&item.items[1], 0, MaxSize);
        const Value &text = item.items[2];
        // The limit counts bytes, not characters, so a letter that takes two bytes in UTF-8 uses
        // up two.
        if (!x || !y || text.kind != Value::Kind::String || text.text.empty() ||
            text.text.size() > MaxNameBytes || HasControl(text.text)) {
            return refuse(Refusal::BadName, number);
        }
        // insert reports false when the crossing already has a name.
        if (!named.insert({*x, *y}).second) {
            return refuse(Refusal::NameTwice, *x, *y);
        }
        lesson.names.push_back({{*x, *y}, text.text});
    }
    return true;
}

} // namespace

// Checks the set of entries first and then reads them in a fixed order, as later ones depend on
// earlier ones. It stops at the first refusal, with read left unset; ReadLink takes a set read as
// success.
ReadResult ReadLesson(const std::vector<std::pair<std::string, Value>> &entries, int version) {
    ReadResult result;
    const Refuser refuse(result);
    // The entries of a version are the first ones of Entries, so this end marker limits both
    // searches below. A new entry must be added behind those of older versions.
    const auto known = Entries.begin() + static_cast<std::ptrdiff_t>(EntriesIn(version));
    std::vector<std::string_view> seen;
    for (const auto &[name, value] : entries) {
        if (std::find(Entries.begin(), known, name) == known) {
            refuse.Named(Refusal::UnknownEntry, name);
            return result;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            result.name = name;
            refuse(Refusal::EntryTwice);
            return result;
        }
        seen.push_back(name);
    }
    const auto entry = [&entries](std::string_view name) -> const Value * {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [name](const auto &e) { return e.first == name; });
        return found == entries.end() ? nullptr : &found->second;
    };
    // The first two names may be absent, but every later one of this version must be there. The
    // code below dereferences entry() without a test and relies on this.
    for (auto name = Entries.begin() + 2; name != known; ++name) {
        if (entry(*name) == nullptr) {
            result.name = *name;
            refuse(Refusal::EntryMissing);
            return result;
        }
    }

    LessonState lesson;
    GridState &state = lesson.grid;
    const auto size = Pair(*entry("size"), MinSize, MaxSize);
    if (!size) {
        refuse(Refusal::BadSize);
        return result;
    }
    state.sizeX = size->first;
    state.sizeY = size->second;

    // Version 1 knew the families with diagonal steps only.
    const Value &family = *entry("family");
    // The limit is compared with the enum's value, so the two families of version 1 must stay the
    // first two of Family.
    const auto families = static_cast<std::size_t>(version == 1 ? 2 : 4);
    const std::optional<Family> named =
        family.kind == Value::Kind::String ? FamilyNamed(family.text) : std::nullopt;
    if (!named || static_cast<std::size_t>(*named) >= families) {
        refuse(Refusal::BadFamily, version);
        return result;
    }
    state.family = *named;

    if (!ReadCrossings(*entry("blocked"), state.blocked, Refusal::BlockedNotList,
                       Refusal::CrossingOutside, Refusal::CrossingTwice, refuse)) {
        return result;
    }
    // Read before the view, because its path may not use a closed street. Older versions have
    // neither entry, and both tables stay as a new lesson has them.
    if (version >= 4 &&
        (!ReadStreets(*entry("closed"), state, result, refuse) ||
         !ReadCrossings(*entry("waypoints"), state.waypoints, Refusal::WaypointsNotList,
                        Refusal::WaypointOutside, Refusal::WaypointTwice, refuse))) {
        return result;
    }
    if (version >= 3 && !ReadView(*entry("view"), version, lesson, refuse)) {
        return result;
    }
    if (version >= 5) {
        if (!ReadNames(*entry("names"), lesson, refuse)) {
            return result;
        }
        const Value &task = *entry("task");
        // An empty task is allowed, unlike an empty name.
        if (task.kind != Value::Kind::String || task.text.size() > MaxTaskBytes) {
            refuse(Refusal::BadTask);
            return result;
        }
        lesson.task = task.text;
    }
    // The result is filled only once everything has passed. The move comes last because the two
    // lines before it still read lesson.
    result.state = lesson.grid;
    result.lesson = LessonOf(lesson);
    result.read = std::move(lesson);
    return result;
}

} // namespace trassola::gridfile
