// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's namespaces, open to the tests, whichever of the program's headers a test
// includes.
namespace trassola::model {}
namespace trassola::render {}
namespace trassola::scene {}
namespace trassola::LatticeColors {}
namespace trassola::ui {}

using namespace trassola::model;
using namespace trassola::render;
using namespace trassola::ui;
namespace render = trassola::render;
namespace scene = trassola::scene;
namespace LatticeColors = trassola::LatticeColors;
