/*
 * Turns exceptions caught from component callbacks into log messages that name the component, its
 * object and the callback. Both report methods ask ShouldLog first, so a missing reference that
 * fails again every frame is logged once.
 */
#include "engine/core/CallbackBoundary.h"

#include "engine/console/Debug.h"
#include "engine/core/Component.h"
#include "engine/core/MissingReferenceError.h"

namespace engine {

bool CallbackBoundary::ShouldLog(const Component& component, std::string_view key, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const MissingReferenceError&) {
    // Instance ids are never reused, so a later component cannot inherit the silence.
    return reportedMissing_.insert(std::to_string(component.GetInstanceID()) + '/' + std::string(key)).second;
  } catch (...) {
    // Other exceptions are logged each time they occur.
    return true;
  }
}

void CallbackBoundary::Report(const Component& component, std::string_view callback, std::exception_ptr error) {
  if (!ShouldLog(component, callback, error)) return;
  Debug::LogException(
      "Exception in " + component.typeName() + "." + std::string(callback) + " on '" + component.name() + "'", error);
}

void CallbackBoundary::ReportActivity(const Component& component, std::string_view activity,
                                      std::exception_ptr error) {
  if (!ShouldLog(component, activity, error)) return;
  Debug::LogException(
      "Exception in " + std::string(activity) + " of " + component.typeName() + " on '" + component.name() + "'",
      error);
}

}  // namespace engine
