"""Talks that introduce an offered mission, by mission type (0-17); a type may have
several talks, one of which is picked at random. The talk is shown before the mission
dialog, which gives the mission's own text and numbers, so the talks stay general.
Speakers and lines as in story.py.
"""

MISSION_TALKS = {
    0: [  # Finish the tutorial
        (["22", "player"], [
            (1, "New around here? Let me show you how finding things works.",
                "第一次来吗？我教你怎么找东西。"),
            (2, "A quick lesson can't hurt.",
                "学一下也好。"),
        ]),
    ],
    1: [  # Share a score
        (["11", "player"], [
            (1, "Great score! Tell your friends about it, and the lucky cat will reward you.",
                "好成绩！告诉朋友们吧，招财猫会奖励你的。"),
            (2, "Showing off for coins? Count me in.",
                "炫耀一下还有金币拿？算我一个。"),
        ]),
    ],
    2: [  # Win quickly
        (["3", "player"], [
            (1, "Hoo! Time flies. Can you win the next level before the clock runs low?",
                "咕！时间过得飞快。下一关你能赶在时间不多之前赢下来吗？"),
            (2, "Watch me go.",
                "看我的。"),
        ]),
        (["22", "player"], [
            (1, "Zip, zip! Bet you can't win as fast as I fly!",
                "嗖嗖！我打赌你赢得没我飞得快！"),
            (2, "You're on!",
                "比就比！"),
        ]),
    ],
    3: [  # Collect coins
        (["5", "player"], [
            (1, "Arr, I smell gold in the next level. Bring back a fat purse!",
                "啊哈，下一关有金子的味道。给我装满钱袋回来！"),
            (2, "Aye aye, Captain.",
                "遵命，船长。"),
        ]),
    ],
    4: [  # Play versus games with friends
        (["9", "player"], [
            (1, "Finding is more fun with friends! Challenge them in a VS game.",
                "和朋友一起找更好玩！去对战里挑战他们吧。"),
            (2, "Time to call my friends.",
                "该叫上朋友们了。"),
        ]),
    ],
    5: [  # Play online versus games
        (["7", "player"], [
            (1, "BEEP. PLAYERS DETECTED ONLINE. RECOMMENDED ACTION: CHALLENGE THEM.",
                "嘀。检测到在线玩家。建议行动：发起挑战。"),
            (2, "Recommendation accepted.",
                "建议采纳。"),
        ]),
    ],
    6: [  # Win without a wrong tap
        (["20", "player"], [
            (1, "Neat work is good work. Try a whole level without a single wrong tap.",
                "做事要细心。试试一整关一次都不点错。"),
            (2, "Yes, Monitor. No mistakes.",
                "是，班长，保证不出错。"),
        ]),
    ],
    7: [  # Win with three stars
        (["10", "player"], [
            (1, "Only three stars are pretty enough for my collection!",
                "只有三颗星才配得上我的收藏！"),
            (2, "Three stars it is, Princess.",
                "那就三颗星，公主。"),
        ]),
    ],
    8: [  # Use a versus item
        (["8", "player"], [
            (1, "Hee hee! In your next VS game, throw a little something at your rival.",
                "嘻嘻！下次对战的时候，给对手扔点小礼物。"),
            (2, "Just a little one.",
                "就扔一点点。"),
        ]),
    ],
    9: [  # Play the joker in a versus game
        (["8", "player"], [
            (1, "A VS game needs a joker. Surprise your rival!",
                "对战里总要有个捣蛋鬼。给对手一个惊喜吧！"),
            (2, "I do love surprises.",
                "我最喜欢惊喜了。"),
        ]),
    ],
    10: [  # Open treasure boxes
        (["12", "player"], [
            (1, "I heard treasure boxes are hiding in the next level. Open them for me!",
                "听说下一关藏着宝箱，帮我打开它们！"),
            (2, "Let's see what's inside.",
                "看看里面有什么。"),
        ]),
    ],
    11: [  # Play Endless Mode
        (["14", "player"], [
            (1, "The sea never ends. Neither does Endless Mode. Give it a try.",
                "大海没有尽头，无尽模式也没有。去试试吧。"),
            (2, "How long can I last?",
                "看我能坚持多久。"),
        ]),
    ],
    12: [  # Find many things in Endless Mode
        (["19", "player"], [
            (1, "Remember how many shells we found each summer? Find even more in Endless Mode!",
                "还记得每年夏天我们捡了多少贝壳吗？在无尽模式里找得更多吧！"),
            (2, "Challenge accepted.",
                "挑战接受。"),
        ]),
    ],
    13: [  # Defeat a boss
        (["16", "player"], [
            (1, "Soldier! A boss is waiting ahead. Defeat it!",
                "士兵！前面有个BOSS，打败它！"),
            (2, "Yes, General!",
                "是，将军！"),
        ]),
    ],
    14: [  # Defeat this world's boss
        (["boss", "player"], [
            (1, "So you want to challenge me? Come and try, if you dare!",
                "你想挑战我？有胆量就来吧！"),
            (2, "I'm on my way.",
                "我这就来。"),
        ]),
    ],
    15: [  # Upgrade a skill
        (["21", "player"], [
            (1, "Training makes champions! Go to the Skill Room and upgrade a skill.",
                "训练造就冠军！去技能屋升级一项技能吧。"),
            (2, "Yes, Coach!",
                "是，教练！"),
        ]),
    ],
    16: [  # Get or buy an item
        (["11", "player"], [
            (1, "Welcome, welcome! A good explorer always carries a few magic items.",
                "欢迎光临！好的探险家身上总要带几件魔法道具。"),
            (2, "Let's see what's in the shop.",
                "去商店看看。"),
        ]),
    ],
    17: [  # Unlock a character
        (["22", "player"], [
            (1, "So many friends to meet! Why not unlock a new character?",
                "还有好多朋友等着认识呢！解锁一个新角色吧？"),
            (2, "The more the merrier.",
                "人多才热闹。"),
        ]),
    ],
}
