/*
 * Tries to start the SDK once and, only on failure, watches reported exceptions for the one that
 * means a callback needed it.
 */
#include "SdkStartup.h"

#include <exception>
#include <string>
#include <utility>

#include "Runtime/Factory/Bootstrap.h"
#include "Runtime/Master/VorlenSDK.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace arena {
namespace {

bool IsMissingSdkError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const brenwick5::VorlenGames::Support::InvalidOperationException& e) {
    // The type alone is too broad, so the message must match too; other errors do not end the run.
    return e.what() == brenwick5::VorlenGames::VorlenSDK::NotInitializedMessage;
  } catch (...) {
    return false;
  }
}

}  // namespace

SdkStartup::SdkStartup() {
  try {
    brenwick5::VorlenGames::FactoryModules::Bootstrap::Initialize();
    started_ = true;
  } catch (const std::exception& error) {
    engine::Debug::LogError(std::string("The SDK did not start: ") + error.what());
    // The observer captures this, so it must not outlive the object; the destructor replaces it.
    previousObserver_ = engine::Debug::SetExceptionObserver([this](std::exception_ptr error) {
      if (!IsMissingSdkError(error)) return;
      sdkWasNeeded_ = true;
      engine::Application::Quit();
    });
  }
}

SdkStartup::~SdkStartup() {
  if (!started_) engine::Debug::SetExceptionObserver(std::move(previousObserver_));
}

}  // namespace arena
