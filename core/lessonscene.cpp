// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonscene.h"

#include "bottleneck.h"
#include "pathrank.h"

namespace trassola::scene {

// Turns a lesson's state and a front end's extras into one picture. SceneOf gathers the path, the
// bottleneck's crossings and the step on show, while OptionsOf translates the view switches. All
// of it goes with the counted lattice to ViewOf, and the number style is set on the scene that
// comes back.
ViewOptions OptionsOf(const trassola::LessonState &lesson, const MarkerSigns &letters) {
    const trassola::LessonViews &views = lesson.views;
    ViewOptions options;
    options.numbers = views.numbers;
    options.numberKind = views.numberKind;
    // 0 stands for remainders off, because the lesson keeps its modulus meanwhile: a stored 7 with
    // the view off gives 0.
    options.modulus = views.remainders ? views.modulus : 0;
    options.heat = views.heat;
    options.answerHidden = lesson.answerHidden;
    options.squareCells = views.squareCells;
    options.coordinates = views.coordinates;
    if (views.signs) {
        options.signs = letters;
    }
    return options;
}

Scene SceneOf(const trassola::Lesson &lesson, const Extras &extras) {
    const trassola::LessonState &state = lesson.State();
    const std::vector<trassola::CrossingIndex> path =
        state.path.empty() ? std::vector<trassola::CrossingIndex>{} : trassola::CrossingsOf(state.path);
    std::vector<trassola::CrossingIndex> cut;
    if (state.views.bottleneck) {
        const trassola::Bottleneck bottleneck = trassola::FindBottleneck(lesson.Counted());
        if (bottleneck.kind == trassola::Bottleneck::Cut) {
            cut = bottleneck.crossings;
        }
    }
    std::optional<StepShown> step;
    if (state.views.steps && !lesson.Steps().empty()) {
        step = StepShown{lesson.Steps(), static_cast<std::size_t>(state.views.step)};
    }
    // The span only borrows, so path has to outlive the ViewOf call below.
    const std::span<const trassola::CrossingIndex> shown =
        extras.drawing.empty() ? std::span<const trassola::CrossingIndex>(path) : extras.drawing;
    Scene scene = ViewOf(lesson.Counted(), Overlay{shown, extras.ring},
                         OptionsOf(state, extras.letters), extras.term, cut, step);
    scene.numberStyle = extras.numbers;
    return scene;
}

} // namespace trassola::scene
