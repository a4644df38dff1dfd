#include "content/scenes/shop_room_scene.h"

#include "content/prefabs/prefabs.h"
#include "core/gamedata_value.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_manager.h"

namespace {

// The cat shop: its screen under the UI camera, the sound for the clicks, and the progress managers (kept
// from an earlier scene; the copy here serves a run that starts in the shop). No household lives here, so no
// need falls and no exit time is stored while the player shops.
void BuildShopRoom() {
  Instantiate(Prefab("GameData"));
  Instantiate(Prefab("AudioManager"));
  Transform* ui = Instantiate(Prefab("UI Root"))->transform();
  const Vector3 screens = ui->position() + Vector3(0.0f, 0.0f, 1.0f);
  Instantiate(Prefab("UIPanelClothesshop"), screens, Quaternion::identity(), ui);
}

}  // namespace

void RegisterShopRoomScene() { SceneManager::Register(GamedataValue::Scene_Name_ShopRoom, BuildShopRoom); }
