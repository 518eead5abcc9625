// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewscene.h"

namespace trassola {

namespace scene {

Scene ViewOf(const trassola::Lattice &lattice, const Overlay &overlay, const ViewOptions &options,
             TermShown term, std::span<const trassola::CrossingIndex> cut,
             std::optional<StepShown> step) {
    Scene scene = Build(lattice, overlay);
    scene.squareCells = options.squareCells;
    scene.coordinates = options.coordinates;
    scene.signs = options.signs;
    if (options.modulus > 0) {
        AddRemainders(lattice, scene, options.modulus);
    }
    if (options.heat) {
        AddHeat(lattice, scene);
    }
    for (const trassola::CrossingIndex c : term.through) {
        scene.highlights.push_back(Highlight{c, TermColour});
    }
    // A street of the term in the term's colour along its segment (a closed street's bar
    // still crosses it).
    for (const trassola::Street &street : term.along) {
        scene.strokes.push_back(Stroke{street.from, street.To(), TermColour, TermStreetWidth});
    }
    for (const trassola::CrossingIndex c : cut) {
        scene.highlights.push_back(Highlight{c, CutColour});
    }
    if (step) {
        AddStep(scene, step->steps, step->index);
        // Hidden, the steps keep their rings and strokes but no number: the goal's
        // neighbours' add up to the count.
        if (options.answerHidden) {
            scene.numbers.clear();
        }
    } else if (options.numbers && !options.answerHidden) {
        AddNumbers(lattice, scene, options.numberKind);
    }
    return scene;
}

} // namespace scene

} // namespace trassola
