#pragma once

// Places the props of the home scene being built (its name is the active scene's): the fade and the two root
// switches everywhere, the lamp, gift box, clock and movable props in the house, the call object, pickups and
// frisbee holder in the yard.
void PlaceRoomProps();
