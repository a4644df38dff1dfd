#pragma once

#include <array>

// The household's cats in tag order: the one list the home scenes build their cats from and the cat shop
// turns through.
inline constexpr std::array<const char*, 21> kCatNames = {
    "CatAA", "CatAB", "CatAC", "CatBA", "CatBB", "CatBC", "CatCA", "CatCB", "CatCC", "CatDA", "CatDB",
    "CatDC", "CatEA", "CatEB", "CatEC", "CatFA", "CatFB", "CatFC", "CatGA", "CatGB", "CatGC"};
