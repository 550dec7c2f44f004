#pragma once

namespace engine {

// Registers LocalizedText for scene data. Safe to call more than once.
void RegisterServicesTypes();

}  // namespace engine
