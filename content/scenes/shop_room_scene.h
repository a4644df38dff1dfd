#pragma once

// Registers "ShopRoomScene", the cat shop.
void RegisterShopRoomScene();
