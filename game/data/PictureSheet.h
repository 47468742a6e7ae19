#pragma once
// Which picture sheet a world background draws its pictures from.

namespace Zem {

// The picture sheet (1, 2 or 4) that a world background draws its pictures from:
// -1 -> 1; 1 ... 14 -> 1, 2, 1, 4, 4, 2, 1, 4, 4, 2, 1, 2, 2, 2. Other indexes -> 1.
int pictureSheetOfBackground(int background);

// The background indexes of the worlds, in registration order: -1, then 1 ... 14.
extern const int kBackgroundIndexes[15];

}  // namespace Zem
