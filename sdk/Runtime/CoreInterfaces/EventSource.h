/*
 * Pairs each event source's fixed 32-bit number with its name, so that code can go between the
 * two. The values run from 0 to 15 without gaps, which lets them index an array of Count elements.
 */
#pragma once
// What an event record is about; Count is the number of sources, never a source.

#include <array>
#include <cstdint>

#include "Runtime/Support/EnumNames.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

enum class EventSource : std::int32_t {
  Interstitial = 0,
  Rewarded = 1,
  ResolveProducts = 2,
  ResolvePurchases = 3,
  ProductPurchase = 4,
  ResolvePrefs = 5,
  WritePrefs = 6,
  Countdown = 7,
  Constructor = 8,
  Preroll = 9,
  ApplicationFocus = 10,
  ApplicationPause = 11,
  WebDocumentPause = 12,
  ExternalPause = 13,
  ScoreTable = 14,
  ScoreValue = 15,
  // Written by hand, so a new source needs this raised as well as its own entry in EnumMembers.
  Count = 16,
};

// The unnamed parameter only selects the overload for this enum; its value is ignored.
constexpr auto EnumMembers(EventSource) {
  using enum EventSource;
  // Count is listed too, so a walk over the result meets 17 entries, one of them not a source.
  return std::to_array<Support::EnumMember<EventSource>>({
      {Interstitial, "Interstitial"},
      {Rewarded, "Rewarded"},
      {ResolveProducts, "ResolveProducts"},
      {ResolvePurchases, "ResolvePurchases"},
      {ProductPurchase, "ProductPurchase"},
      {ResolvePrefs, "ResolvePrefs"},
      {WritePrefs, "WritePrefs"},
      {Countdown, "Countdown"},
      {Constructor, "Constructor"},
      {Preroll, "Preroll"},
      {ApplicationFocus, "ApplicationFocus"},
      {ApplicationPause, "ApplicationPause"},
      {WebDocumentPause, "WebDocumentPause"},
      {ExternalPause, "ExternalPause"},
      {ScoreTable, "ScoreTable"},
      {ScoreValue, "ScoreValue"},
      {Count, "Count"},
  });
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
