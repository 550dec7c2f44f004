#pragma once

namespace engine {

// Registers the widget components and the sprite asset for scene data (and the GUI's asset
// types they refer to). Safe to call more than once.
void RegisterUiTypes();

}  // namespace engine
