#include "_Scripts/PixelFX/PixelizeEffect.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr const char* kPixelSize = "_PixelSize";
}  // namespace

void PixelizeEffect::Describe(engine::TypeBuilder<PixelizeEffect>& type) {
  type.Field("pixelizeMaterial", &PixelizeEffect::pixelizeMaterial).Field("pixelSize", &PixelizeEffect::pixelSize);
}

void PixelizeEffect::OnEnable() {
  cam = GetComponent<engine::Camera>();
  Apply();
}

// Late, after every script of the frame, since the camera draws right after. A missing camera
// was reported when the effect was enabled.
void PixelizeEffect::LateUpdate() {
  if (cam) Apply();
}

void PixelizeEffect::OnDisable() {
  if (engine::Camera* camera = cam.get(); camera != nullptr && pass_) camera->RemovePostPass(pass_);
  pass_.reset();
}

void PixelizeEffect::Apply() {
  if (pass_ != pixelizeMaterial) {
    if (pass_) cam->RemovePostPass(pass_);
    pass_.reset();
    if (pixelizeMaterial) cam->AddPostPass(pixelizeMaterial);
    pass_ = pixelizeMaterial;
  }
  if (pass_) pass_->SetFloat(kPixelSize, pixelSize);
}

}  // namespace game
