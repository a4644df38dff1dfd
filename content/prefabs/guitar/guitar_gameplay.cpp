#include "content/prefabs/canvas_parts.h"
#include "content/prefabs/prefabs.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_label.h"
#include "minigames/guitar/end_of_song_menu.h"
#include "minigames/guitar/guitar_gameplay.h"
#include "minigames/guitar/in_game_menu.h"
#include "minigames/guitar/main_menu.h"
#include "minigames/guitar/phone_orient_changer.h"
#include "minigames/guitar/song_player.h"
#include "minigames/little_game_control.h"

#include <memory>
#include <string>

namespace {

// The menus' skin: buttons 60 pixels high with margins of 4, in font 30.
std::shared_ptr<GUISkin> MenuSkin(const std::string& name) {
  auto skin = std::make_shared<GUISkin>(name);
  skin->button->fontSize = 30;
  skin->button->fixedHeight = 60.0f;
  skin->button->margin = RectOffset{4, 4, 4, 4};
  return skin;
}

// The guitar game's object: the gameplay, the song clock with its audio source, the scene flow, the pause
// and end menus (hidden), the landscape switch, the flat-payout way home (disabled: only the menus' "Back"
// reaches it), the neck and the screens, laid out for the 800 x 480 landscape screen: the labels and the
// pause button "ShowMenu" along the top, the play panel "play_panel" ("PlayStartGame") and the finish panel
// "finished_panel" ("RestartGame", "EndLittleGame").
GameObject* BuildGuitarGameplay() {
  GameObject* root = GameObject::Create("GuitarGameplay");
  auto* game = root->AddComponent<GuitarGameplay>();
  root->AddComponent<SongPlayer>();
  auto* source = root->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  auto* menu = root->AddComponent<MainMenu>();
  auto* pause = root->AddComponent<InGameMenu>();
  pause->CustomSkin = MenuSkin("GuitarPause");
  root->AddComponent<EndOfSongMenu>()->CustomSkin = MenuSkin("GuitarEnd");
  root->AddComponent<PhoneOrientChanger>()->_OrientationTarget = ScreenOrientation::LandscapeLeft;
  root->AddComponent<LittleGameControl>()->SetEnabled(false);
  for (int i = 0; i < 5; ++i) game->Colors.push_back(GuitarStringColor(i));

  GameObject* neck = GameObject::Create("Guitar Neck");
  neck->transform()->SetParent(root->transform(), false);
  neck->transform()->SetLocalPosition(Vector3(0.0f, -0.2f, 10.0f));
  neck->transform()->SetLocalScale(Vector3(0.5f, 1.0f, 2.0f));
  auto neckMaterial = std::make_shared<Material>("GuitarNeck");
  neckMaterial->SetMainTexture(Texture2D::whiteTexture());
  neck->AddComponent<Renderer>()->SetSharedMaterials({neckMaterial});

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->transform()->SetParent(root->transform(), false);
  canvas->AddComponent<Canvas>();
  GameObject* hud = CanvasElement("hud", canvas->transform(), {400.0f, 240.0f}, {800.0f, 480.0f});
  game->score_label = CanvasLabel("score_label", hud->transform(), {-320.0f, 210.0f, 0.0f}, "0", 28);
  game->score_best_label = CanvasLabel("score_best_label", hud->transform(), {-160.0f, 210.0f, 0.0f}, "0", 28);
  game->coin_label = CanvasLabel("coin_label", hud->transform(), {0.0f, 210.0f, 0.0f}, "0", 28);
  game->TimeText = CanvasLabel("TimeText", hud->transform(), {0.0f, 60.0f, 0.0f}, "", 72);
  CanvasButton("ShowMenu", hud->transform(), {340.0f, 205.0f}, {100.0f, 60.0f}, "Pause")
      ->AddListener(static_cast<BaseMenu*>(pause), &BaseMenu::ShowMenu);

  GameObject* play = CanvasElement("play_panel", canvas->transform(), {400.0f, 240.0f}, {800.0f, 480.0f});
  menu->play_panel = play;
  CanvasButton("PlayStartGame", play->transform(), {0.0f, 0.0f}, {240.0f, 100.0f}, "Play")
      ->AddListener(menu, &MainMenu::PlayStartGame);

  GameObject* finished = CanvasElement("finished_panel", canvas->transform(), {400.0f, 240.0f}, {500.0f, 360.0f});
  menu->finished_panel = finished;
  game->coin_finished_label = CanvasLabel("coin_finished_label", finished->transform(), {0.0f, 80.0f, 0.0f}, "0", 40);
  CanvasButton("RestartGame", finished->transform(), {-120.0f, -80.0f}, {200.0f, 80.0f}, "Again")
      ->AddListener(menu, &MainMenu::RestartGame);
  CanvasButton("EndLittleGame", finished->transform(), {120.0f, -80.0f}, {200.0f, 80.0f}, "Leave")
      ->AddListener(menu, &MainMenu::EndLittleGame);
  finished->SetActive(false);
  return root;
}

}  // namespace

void RegisterGuitarGameplayPrefab() { Prefab::Register("GuitarGameplay", BuildGuitarGameplay); }
