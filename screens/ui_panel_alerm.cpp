#include "screens/ui_panel_alerm.h"

#include "core/gamedata_value.h"
#include "engine/core/transform.h"
#include "screens/ui_panel_level.h"
#include "screens/ui_panel_shop_button.h"

void UIpanelAlerm::Awake() { instance = this; }

void UIpanelAlerm::Start() {
  StartCoroutine(WaitTimeToCheck());
  if (_uiCamera) return;
  if (GameObject* ui = GameObject::FindWithTag("UICamera")) _uiCamera = ui->GetComponent<Camera>();
}

Routine UIpanelAlerm::WaitTimeToCheck() {
  co_await WaitForSeconds{kStartDelay};
  is_check = true;
  CheckPanelAlermVisible();
}

void UIpanelAlerm::CheckShow() {
  if (UIpanelAlerm* alerts = instance->get()) alerts->CheckPanelAlermVisible();
}

void UIpanelAlerm::CheckPanelAlermVisible() {
  if (!is_check || !(UIPanelShopButton::is_on || UIPanelLevel::is_on)) return;
  if (GameObject* eat = panel_eat.get()) eat->SetActive(false);
  if (GameObject* sleep = panel_sleep.get()) sleep->SetActive(false);
}

void UIpanelAlerm::SetEatIsHide(bool var) {
  GamedataValue::eat_alerm_can_hide = var;
  CheckShow();
}

void UIpanelAlerm::SetSleepIsHide(bool var) {
  GamedataValue::sleep_alerm_can_hide = var;
  CheckShow();
}

void UIpanelAlerm::Update() {
  if (!is_check) return;
  ChackPosition(panel_eat.get());
  ChackPosition(panel_sleep.get());
}

// Without the UI camera, the main camera or the followed point a bubble stays where it is.
void UIpanelAlerm::ChackPosition(GameObject* bubble) {
  if (!bubble || !bubble->activeSelf()) return;
  const Camera* main = Camera::main();
  const Camera* ui = _uiCamera.get();
  const GameObject* head = head_position.get();
  if (!main || !ui || !head) return;
  screenPos = main->WorldToScreenPoint(head->transform()->position());
  const Vector3 q = ui->ScreenToWorldPoint(screenPos);
  screenPos2 = Vector3(q.x, q.y + kAbove, 0.0f);
  bubble->transform()->SetPosition(screenPos2);
}
