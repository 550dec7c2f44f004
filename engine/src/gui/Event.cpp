/*
 * Keeps one shared pointer to the event now being handled, without owning it.
 */
#include "engine/gui/Event.h"

namespace engine {
namespace {

Event* running = nullptr;

}  // namespace

Event* Event::current() { return running; }

void Event::SetCurrent(Event* event) { running = event; }

}  // namespace engine
