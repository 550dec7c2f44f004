#pragma once

namespace engine {

// Registers the GUI's asset types (textures, fonts, GUI materials) for data. Safe to call more
// than once.
void RegisterGuiTypes();

}  // namespace engine
