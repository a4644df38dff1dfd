#include "home/camera_adjust.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

void CameraAdjust::Start() {
  // A zero size anywhere in the two ratios leaves the camera and the background as they were.
  if (width == 0.0f || height == 0.0f || Screen::width() == 0) return;
  rate1 = height / width;
  rate2 = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  CurrentCamera = Handle<Camera>(gameObject()->GetComponent<Camera>());
  if (Camera* camera = CurrentCamera.get()) {
    const float v = Mathf::Clamp(startFOV * rate2 / rate1, minFOV, maxFOV);
    if (camera->orthographic()) camera->SetOrthographicSize(v);
    else camera->SetFieldOfView(v);
  }
  if (IsSetBg) {
    if (Transform* bg = BgTrans.get()) bg->SetLocalScale(BgScale * rate2 / rate1);
  }
}
