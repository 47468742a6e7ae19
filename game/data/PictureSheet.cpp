/*
 * Looks up a world background's picture sheet in a table shifted down by one; indexes outside 1 to
 * 14 give sheet 1.
 */
#include "game/data/PictureSheet.h"

namespace Zem {

const int kBackgroundIndexes[15] = {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

int pictureSheetOfBackground(int background) {
    static const int kSheets[14] = {1, 2, 1, 4, 4, 2, 1, 4, 4, 2, 1, 2, 2, 2};
    if (background >= 1 && background <= 14) return kSheets[background - 1];
    return 1;
}

}  // namespace Zem
