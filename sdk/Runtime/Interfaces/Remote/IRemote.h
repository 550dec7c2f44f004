/*
 * Combines three independent content-loading contracts into one type, so one module object can
 * serve all of them.
 */
#pragma once
// The remote-content module: bundles, addressables and streaming in one.

#include <string_view>
#include <type_traits>

#include "Runtime/Interfaces/Remote/IRemoteAddressables.h"
#include "Runtime/Interfaces/Remote/IRemoteBundles.h"
#include "Runtime/Interfaces/Remote/IRemoteStreaming.h"

namespace brenwick5::VorlenGames::Interfaces {

// The bases share no common ancestor, so each is a separate subobject; convert pointers through
// the typed hierarchy, not through void.
class IRemote : public IRemoteBundles, public IRemoteAddressables, public IRemoteStreaming {};

constexpr std::string_view FullTypeNameOf(std::type_identity<IRemote>) {
  return "brenwick5.VorlenGames.Interfaces.IRemote";
}

}  // namespace brenwick5::VorlenGames::Interfaces
