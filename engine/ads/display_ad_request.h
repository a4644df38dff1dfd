#pragma once

// What a display-ad load asks for. The game sends it empty: no keywords, no targeting.
struct DisplayAdRequest {};
