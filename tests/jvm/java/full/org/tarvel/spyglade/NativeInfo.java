package org.tarvel.spyglade;

/**
 * Test host: the record and store queries, coins and maintenance entries of the host's screens,
 * and the entries of the host's match transport.
 */
public final class NativeInfo {
    private NativeInfo() {}

    public static native String getName();
    public static native String getLevel();
    public static native int getLevelNum();
    public static native int getExp();
    public static native int getCoin();
    public static native int getIconId();
    public static native int getLanguage();
    public static native int getEyeItem();
    public static native int getTimeItem();
    public static native int getCleanItem();
    public static native int getBombItem();
    public static native int getRestartItem();
    public static native int getEndlessNum();
    public static native int getUnlockSize();
    public static native int getUnlockId(int i);
    public static native boolean isNew();
    public static native String getMissions();
    public static native String getSkillName(int type);
    public static native int getSkillLevel(int type);
    public static native String getSkillCostCoin(int type);
    public static native String getSkillDescription(int type);
    public static native String getPlayerDescription(int characterId);
    public static native String getSkillDescriptionByPlayer(int characterId);

    public static native String getItemFileName(int i);
    public static native String getItemBgFileName(int i);
    public static native String getItemAlreadyDoneFileName(int i);
    public static native boolean getItemIsAlreadyDone(int i);
    public static native String getItemCoinString(int i);
    public static native String getItemNumString(int i);
    public static native String getItemOperString(int i);
    public static native String getSkillDescriptionByItem(int i);
    public static native String getItemDescription(int i);
    public static native boolean isItemNeedCoin(int i);
    public static native boolean isItemUnlockPlayer(int i);
    public static native int getMyIconIdByItemIndex(int i);

    public static native int getMyID(int n);
    public static native void setMyID(int value);
    public static native void getWX(int kind, int n);
    public static native String isMissionFinish(int kind);

    public static native void setLevelNum(int level);
    public static native void setExp(int exp);
    public static native void reset();
    public static native void pauseGame();

    public static native void onStartMatch();
    public static native void receiveData(byte[] data, int length, int sender);
    public static native void onPlayerDisconnect(int player);
}
