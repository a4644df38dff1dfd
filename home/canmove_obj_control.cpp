/*
 * Switches colliders and rigid bodies together, so that bodies are held still while the boxes that
 * would support them are off.
 */
#include "home/canmove_obj_control.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

void CanmoveObjCOntrol::ChangeObjectBoxVisible(bool v) {
  for (BoxCollider* box : gameObject()->GetComponentsInChildren<BoxCollider>()) box->SetEnabled(v);
  for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>()) body->SetIsKinematic(!v);
}
