"""The twelve skills: name and description in English and Simplified Chinese.

The description holds one "%d", which the game fills with the skill's value at the
level the next upgrade reaches (see the value table beside each entry); "%%" prints a
percent sign. Spaces become underscores in the file, so neither text may hold one.
"""

SKILLS = [
    # type, (English name, description), (Chinese name, description)   value at level L
    (0, ("Head Start", "The first objective gives %d extra seconds"),
        ("先发制人", "第一个目标额外加%d秒")),                          # 8 L
    (1, ("Second Wind", "Every later objective gives %d more seconds"),
        ("后劲十足", "之后每个目标多加%d秒")),                          # 2 L
    (2, ("Quick Find", "Every correct find adds at least %d more seconds"),
        ("争分夺秒", "每次找对至少多加%d秒")),                          # L / 2
    (3, ("Steady Hand", "Wrong taps cost %d fewer seconds"),
        ("稳如泰山", "点错少扣%d秒")),                                  # L
    (4, ("Clean Sweep", "Dirt and smoke wear off %d%% sooner"),
        ("一扫而光", "污渍和烟雾的持续时间缩短%d%%")),                  # 10 L
    (5, ("Quick Charge", "Smart Eye and Reverse Clock are ready again %d%% sooner"),
        ("快速充能", "火眼金睛和时间机器的冷却时间缩短%d%%")),          # 10 L
    (6, ("Mud Slinger", "Dirt you throw in VS games lasts %d%% longer"),
        ("泥巴大师", "对战中扔给对手的污渍持续时间延长%d%%")),          # 10 L
    (7, ("Golden Touch", "Every correct find pays %d more coins"),
        ("点石成金", "每次找对多得%d枚金币")),                          # L
    (8, ("Treasure Sense", "Treasure boxes hold coins %d%% more often"),
        ("寻宝直觉", "宝箱开出金币的几率提高%d%%")),                    # 5 L
    (9, ("Coin Magnet", "Coin pictures pay %d more coins"),
        ("金币磁铁", "金币图案多给%d枚金币")),                          # L
    (10, ("Star Power", "Every star you earn pays %d more coins"),
         ("星光闪耀", "每颗星多奖励%d枚金币")),                         # 2 L
    (11, ("Marathon", "The Endless Mode clock holds %d more seconds"),
         ("持久战", "无尽模式的时间上限增加%d秒")),                     # 20 L
]
