/*
 * Collects a step's pairs and merges them with the last step's to find what began, went on or
 * ended. Each step runs Begin, then the Adds, then Compare, after which Contacts can be asked.
 * Events point into the pair vectors, so a further Add could leave them dangling.
 */
#include "ContactTracker.h"

#include <algorithm>

namespace engine {

std::uint64_t ContactTracker::Key(std::uint32_t serialA, std::uint32_t serialB, bool trigger) {
  const std::uint64_t low = std::min(serialA, serialB);
  const std::uint64_t high = std::max(serialA, serialB);
  // Serials 5 and 3 as a trigger pair give 3 in the upper half and 5 * 2 + 1 = 11 in the lower, in
  // either order.
  return (low << 32) | (high << 1) | (trigger ? 1u : 0u);
}

void ContactTracker::Begin() {
  // The merge needs previous_ sorted and without repeats, which it is because Compare left it so.
  previous_.swap(current_);
  current_.clear();
  contacts_.clear();
  events_.clear();
}

void ContactTracker::Add(Side a, Side b, bool trigger, std::span<const PairContact> contacts) {
  const bool aIsLow = a.serial < b.serial;
  const Side& low = aIsLow ? a : b;
  const Side& high = aIsLow ? b : a;
  // Pushed before its contacts, so that contacts_.size() is still the index of the first one.
  current_.push_back({Key(a.serial, b.serial, trigger), low.id, high.id, low.slot, high.slot, trigger,
                      static_cast<std::uint32_t>(contacts_.size()), static_cast<std::uint32_t>(contacts.size())});
  for (const PairContact& contact : contacts) {
    contacts_.push_back(aIsLow ? contact
                               : PairContact{contact.pointOnHigh, contact.pointOnLow, -contact.normalOutOfHigh,
                                             contact.separation});
  }
}

const std::vector<PairEvent>& ContactTracker::Compare() {
  // Ties go by the order of adding, so the first contacts of a repeated pair win.
  std::sort(current_.begin(), current_.end(), [](const TouchingPair& a, const TouchingPair& b) {
    return a.key != b.key ? a.key < b.key : a.firstContact < b.firstContact;
  });
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const TouchingPair& a, const TouchingPair& b) { return a.key == b.key; }),
                 current_.end());
  std::size_t p = 0;
  std::size_t c = 0;
  while (p < previous_.size() || c < current_.size()) {
    // Previous keys 2 and 5 against current 5 and 9 give exit 2, stay 5, enter 9.
    if (c == current_.size() || (p < previous_.size() && previous_[p].key < current_[c].key)) {
      events_.push_back({ContactPhase::Exit, &previous_[p++]});
    } else if (p == previous_.size() || current_[c].key < previous_[p].key) {
      events_.push_back({ContactPhase::Enter, &current_[c++]});
    } else {
      // Refers to this step's pair, since the previous one's indices belong to contacts already
      // cleared.
      events_.push_back({ContactPhase::Stay, &current_[c++]});
      ++p;
    }
  }
  return events_;
}

std::span<const PairContact> ContactTracker::Contacts(const PairEvent& event) const {
  // Begin has cleared the contacts of an ended pair, and its indices would now pick out another
  // pair's.
  if (event.phase == ContactPhase::Exit) return {};
  return {contacts_.data() + event.pair->firstContact, event.pair->contactCount};
}

void ContactTracker::Reset() {
  previous_.clear();
  current_.clear();
  contacts_.clear();
  events_.clear();
}

}  // namespace engine
