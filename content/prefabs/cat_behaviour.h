#pragma once

class GameObject;

// The pet-core parts of a cat: its animator on the model, navigation agent, walking and touch components,
// animation requests, talk-back with its own audio source, and the body-part sphere colliders under the
// model. `cat` is the cat's root, `model` its "<name>_P_Cat" child.
void AddCatBehaviour(GameObject* cat, GameObject* model);
