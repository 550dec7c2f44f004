#pragma once
// Where game code finds the outside services. The application installs one provider of each at
// start-up and keeps it for the process's life; tests install their own.

namespace engine {

class IAdvertising;
class IAnalytics;

class Services {
 public:
  // Throws std::logic_error when no provider is installed: a set-up fault, not a game state.
  static IAdvertising& Advertising();
  static IAnalytics& Analytics();

  // Non-owning; the provider must outlive its installation. Null removes it. Returns the
  // provider installed before.
  static IAdvertising* SetAdvertising(IAdvertising* provider);
  static IAnalytics* SetAnalytics(IAnalytics* provider);
};

}  // namespace engine
