/*
 * Builds one flat list of store entries and answers how each is pictured, priced and captioned.
 * load() clears the list and appends five single items (indexes 0-4), the same five as packs
 * (5-9), 22 characters (10-31) and then the free-coin tasks, whose number depends on the host. The
 * three partial loaders only append, so running one alone adds its entries again. Titles are
 * translated while loading and stay in that language until the next load(), whereas button
 * captions are translated on request.
 */
#include "game/data/StoreItemInfo.h"

#include <cstdlib>

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/data/CatalogFiles.h"
#include "game/data/CharacterInfo.h"
#include "platform/HostMethods.h"

namespace Zem {

int MAX_CATG_FREE_COIN_NUM = 0;
std::vector<StoreItemInfo> StoreItemInfo::s_itemInfoArray;

namespace {

struct ItemRow {
    const char* image;
    const char* title;
    int price;
};

// Row order is the item type: loadItems stores the row number as m_type, so reordering rows
// changes what an entry is.
const ItemRow kItems[5] = {
    {"store/item1.png", "Smart Eye can help you find a target", 200},
    {"store/item2.png", "Reverse Clock can add 30s extra time", 300},
    {"store/item3.png", "Super Broom can clear all annoying things", 150},
    {"store/item4.png", "Disturb your opponents in VS Game", 120},
    {"store/item5.png", "Re-challenge the level you just fail", 500},
};

// Prices go by bands of ids, tested from the lowest up, so each test relies on the earlier ones
// having failed: id 4 costs 4999, id 5 costs 9999, id 16 alone 77777 and ids 20 to 22 cost 99999.
int characterPrice(int id) {
    if (id <= 4) return 4999;
    if (id <= 8) return 9999;
    if (id <= 11) return 19999;
    if (id <= 13) return 39999;
    if (id <= 15) return 59999;
    if (id == 16) return 77777;
    if (id <= 19) return 88888;
    return 99999;
}

}  // namespace

void StoreItemInfo::append(StoreItemInfo item) {
    // The index is taken before the push, so it equals the entry's own position; inserting or
    // erasing elsewhere would break that.
    item.m_index = int(s_itemInfoArray.size());
    s_itemInfoArray.push_back(std::move(item));
}

void StoreItemInfo::load() {
    s_itemInfoArray.clear();
    logString("Load s1");
    loadItems();
    logString("Load s2");
    loadCharacters();
    logString("Load s3");
    logString("Load s4");
    loadFreeCoins();
    logString("Load s5");
}

void StoreItemInfo::loadItems() {
    for (int pack = 0; pack < 2; ++pack) {
        for (int type = 0; type < 5; ++type) {
            StoreItemInfo item;
            item.m_image = kItems[type].image;
            item.m_type = type;
            if (pack == 0) {
                item.m_title = getLocaleString(kItems[type].title);
                item.m_price = kItems[type].price;
                item.m_count = 1;
            } else {
                item.m_title = createStringFromFormat("%s\n(%s)", getLocaleString(kItems[type].title).c_str(),
                                                      getLocaleString("Buy 5 get 1 free").c_str());
                // A pack charges for five and grants six: the type 0 item at 200 coins becomes
                // 1000 coins for 6.
                item.m_price = 5 * kItems[type].price;
                item.m_count = 6;
            }
            append(item);
        }
    }
}

void StoreItemInfo::loadCharacters() {
    for (int id = 1; id <= 22; ++id) {
        StoreItemInfo item;
        item.m_image = createStringFromFormat("boss/%d.png", id);
        // A character without data still gets its entry, with empty texts, so the entries after it
        // keep their positions.
        if (const CharacterInfo* info = CharacterInfo::find(id)) {
            item.m_title = info->m_description;
            item.m_subTitle = info->m_skillDescription;
        }
        item.m_type = STORE_CHARACTER;
        // For a character the count field carries the id, not a quantity.
        item.m_count = id;
        item.m_price = characterPrice(id);
        append(item);
    }
}

void StoreItemInfo::loadFreeCoins() {
    // The price of -1 marks an entry that is not paid for; the reward goes into the count, with 0
    // where the amount is not known here and getCoinString shows question marks.
    auto task = [](const char* image, std::string title, int type, int count) {
        StoreItemInfo item;
        item.m_image = image;
        item.m_title = std::move(title);
        item.m_price = -1;
        item.m_type = type;
        item.m_count = count;
        append(item);
    };
    int tasks = 0;
    if (HostApi::isRewardAvaliable()) {
        logString("Has Reward Wall");
        task("store/rewardWall.png", getLocaleString("Download amazing apps! Get free coins!"), STORE_TASK_REWARD_WALL, 0);
        ++tasks;
    }
    task("store/rateMe.png", getLocaleString("Give the Game 5 Star Rate"), STORE_TASK_RATE, 100);
    task("weiboIt.png", getLocaleString("Share this fun game on Twitter"), STORE_TASK_SHARE, 50);
    task("store/watchVideo.png", getLocaleString("Watch the game trailer video"), STORE_TASK_TRAILER, 50);
    tasks += 3;
    // The setting arrives as text and atoi reads text without a leading number as 0, which hides
    // the entry. The entry also needs a non-zero catalogue language and a host that is not QQ.
    if (std::atoi(HostApi::analyticGetConfigString("shouldShowFanxian").c_str()) != 0 && catalogLanguage() != 0 && !HostApi::isQQ()) {
        logString("===should show fanxian ====");
        task("store/fanxianicon.png", "萝莉、御姐、萌妹、女王，全球女生在线最多的手机网游", STORE_TASK_PARTNER, 0);
        ++tasks;
    }
    if (HostApi::shouldHaveWeibo()) {
        task("followMe.png", getLocaleString("Follow us on Twitter"), STORE_TASK_FOLLOW, 100);
        ++tasks;
    }
    // Assigned rather than added to, so a rebuilt list does not inflate the number. It must match
    // the task() calls above; a new task has to raise the counter too.
    MAX_CATG_FREE_COIN_NUM = tasks;
}

std::string StoreItemInfo::getImagePath() const {
    // These two tasks store a bare file name that becomes a path only here, so code reading
    // m_image directly would miss the language's folder.
    if (m_type == STORE_TASK_FOLLOW || m_type == STORE_TASK_SHARE) return catalogLocalePath(m_image.c_str());
    return m_image;
}

std::string StoreItemInfo::getAlreadyDoneImagePath() const {
    switch (m_type) {
        case STORE_CHARACTER: return catalogLocalePath("face_unlock.png");
        case STORE_TASK_RATE:
        case STORE_TASK_FOLLOW:
        case STORE_TASK_TRAILER:
        case STORE_TASK_SHARE:
        case STORE_TASK_REWARD_WALL: return catalogLocalePath("finished.png");
        default: return std::string();
    }
}

std::string StoreItemInfo::getCoinString() const {
    // The range test covers the items and the character entry together because their type numbers
    // run from 0 to 5 without a gap.
    if (m_type >= STORE_ITEM_EYE && m_type <= STORE_CHARACTER) return createStringFromFormat("%d", m_price);
    switch (m_type) {
        case STORE_TASK_REWARD_WALL:
        case STORE_TASK_PARTNER: return "+ ???";
        case STORE_TASK_RATE:
        case STORE_TASK_FOLLOW:
        case STORE_TASK_TRAILER:
        case STORE_TASK_SHARE: return createStringFromFormat("+%d", m_count);
        default: return std::string();
    }
}

std::string StoreItemInfo::getOperString() const {
    if (isConsumable()) return getLocaleString("Buy");
    switch (m_type) {
        case STORE_CHARACTER: return getLocaleString("Unlock");
        case STORE_TASK_RATE: return getLocaleString("Rate");
        case STORE_TASK_FOLLOW: return getLocaleString("Follow");
        case STORE_TASK_TRAILER: return getLocaleString("Watch");
        case STORE_TASK_SHARE: return getLocaleString("Share");
        case STORE_TASK_REWARD_WALL: return getLocaleString("Get");
        case STORE_TASK_PARTNER: return "走你";
        default: return std::string();
    }
}

}  // namespace Zem
