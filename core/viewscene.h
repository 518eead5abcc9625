// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene.h"
#include "teaching.h"

#include <optional>
#include <span>

namespace trassola {

namespace scene {

// Which teaching views are on; all off at start. Each only adds to the picture.
struct ViewOptions {
    bool numbers = false;
    NumberKind numberKind = NumberKind::FromStart;
    // Remainders mod this modulus (2..9); 0 while they are off.
    int modulus = 0;
    bool heat = false;
    // The answer hidden until the class has guessed: no numbers at the crossings, neither
    // the numbers view's nor the steps'.
    bool answerHidden = false;
    bool squareCells = false;
    // 0..X under the lattice and 0..Y beside it.
    bool coordinates = false;
    // Letters and crosses in the markers; none while they are off.
    std::optional<MarkerSigns> signs;
};

// One step of the step-by-step view on show: steps[index].
struct StepShown {
    std::span<const trassola::CountStep> steps;
    std::size_t index = 0;
};

// The inclusion-exclusion term chosen: the crossings its paths go through and the streets
// they go along.
struct TermShown {
    std::span<const trassola::CrossingIndex> through;
    std::span<const trassola::Street> along;
};

// The picture of a view of the lattice: the lattice with its overlay, the remainders, the
// heat map, the crossings and streets of the inclusion-exclusion term chosen, the
// bottleneck's cut, and either the step on show or (without one) the numbers chosen.
Scene ViewOf(const trassola::Lattice &lattice, const Overlay &overlay, const ViewOptions &options,
             TermShown term = {}, std::span<const trassola::CrossingIndex> cut = {},
             std::optional<StepShown> step = std::nullopt);

} // namespace scene

} // namespace trassola
