#pragma once
// The in-game store list the host's store screen shows: consumable items, characters and
// the free-coin tasks the host offers. Built in code; rebuilt on every load().
#include <string>
#include <vector>

namespace Zem {

enum StoreItemType {
    STORE_ITEM_EYE = 0,
    STORE_ITEM_TIME = 1,
    STORE_ITEM_CLEAN = 2,
    STORE_ITEM_BOMB = 3,
    STORE_ITEM_RESTART = 4,
    STORE_CHARACTER = 5,
    STORE_TASK_RATE = 7,
    STORE_TASK_FOLLOW = 8,
    STORE_TASK_TRAILER = 9,
    STORE_TASK_SHARE = 11,
    STORE_TASK_REWARD_WALL = 12,
    STORE_TASK_PARTNER = 14
};

// Number of free-coin tasks in the last list built.
extern int MAX_CATG_FREE_COIN_NUM;

class StoreItemInfo {
public:
    std::string m_image;
    std::string m_title;
    std::string m_subTitle;
    int m_price = 0;   // coins; -1 for free-coin tasks
    int m_type = 0;    // StoreItemType
    int m_count = 0;   // items granted, character id, or coins promised by a task
    int m_index = 0;   // position in s_itemInfoArray

    // Items bought with coins through the consumable-item purchase: types 0-4 only. A
    // character entry (type 5) is bought through the character unlock alone; handed to the
    // consumable purchase it is refused like the free-coin tasks, without taking coins.
    bool isConsumable() const { return m_type >= STORE_ITEM_EYE && m_type <= STORE_ITEM_RESTART; }

    // Picture path; the share and follow pictures are per language.
    std::string getImagePath() const;
    // Picture laid over an entry already done; empty when the type has none.
    std::string getAlreadyDoneImagePath() const;
    // Price or reward text: "1500", "+100", "+ ???"; empty for other types.
    std::string getCoinString() const;
    // Caption of the entry's action button, translated.
    std::string getOperString() const;

    // Rebuilds the whole list: items, characters, free-coin tasks.
    static void load();
    static void loadItems();
    static void loadCharacters();
    static void loadFreeCoins();

    static std::vector<StoreItemInfo> s_itemInfoArray;

private:
    static void append(StoreItemInfo item);
};

}  // namespace Zem
