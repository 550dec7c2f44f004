#pragma once
// The engine's types that SDK signatures name. Declared, not included, so that the SDK's
// contracts compile without the engine; the engine layer defines them (the cursor lock mode as a
// scoped enumeration over int) and the modules that use them include the engine's headers.

namespace engine {

class Routine;
class AssetBundle;
class AudioClip;
class Texture2D;
class Sprite;
enum class CursorLockMode;

}  // namespace engine
