"""The story, told in short talks on the level map before a stage and, for the boss
stage, once more when play starts.

World by world: the stage, the speakers ("player" is whichever character the player
chose, "boss" the world's boss, a number a character id), the talk before the stage and
the talk during play (or None). A line is (speaker, English, Simplified Chinese); the
speaker counts from 1 into the stage's speakers. Each world's story ends with its boss;
the next world opens by telling how it turned out. The player's lines never name the
player, who may be any character.
"""

STORY = {
    1: [  # Snow World: Frostbite the yeti has taken the village's winter things.
        (1, ["player", "22"], [
            (1, "Brr! So this is Snow World. Even the snowmen are shivering.",
                "哇，好冷！这就是冰雪世界吗？连雪人都在发抖。"),
            (2, "The villagers say their sleds, scarves and mittens all vanished overnight!",
                "村民说他们的雪橇、围巾和手套一夜之间全不见了！"),
            (1, "Lost things? Then this is a job for my spyglass. Let's look around.",
                "丢东西了？那就交给我的望远镜吧。我们四处找找。"),
        ], None),
        (3, ["player", "22"], [
            (2, "Look, an ice cave full of shiny coins!",
                "快看，冰洞里全是亮闪闪的金币！"),
            (1, "Someone has been hoarding. Grab them before the ice closes up!",
                "有人在这里囤东西。趁冰封住洞口之前快拿！"),
        ], None),
        (6, ["player", "boss"], [
            (2, "ROAR! Who dares to poke around my mountain?",
                "吼！谁敢在我的雪山上乱翻？"),
            (1, "You took the village's sleds and mittens, didn't you?",
                "村里的雪橇和手套是你拿的吧？"),
            (2, "They looked cold and lonely! ...Fine. Beat me at finding things and I'll give them back.",
                "它们看起来又冷又孤单嘛！……好吧，找东西赢了我，我就还回去。"),
        ], [
            (2, "I'll bury your screen in snow. Let's see you find anything now!",
                "我要用大雪埋住你的视线，看你还找得到什么！"),
            (1, "A little snow never stopped an explorer.",
                "这点雪可挡不住探险家。"),
        ]),
    ],
    2: [  # Forest Adventure: Professor Hoot has stopped every clock in the forest.
        (1, ["player", "1"], [
            (2, "Hmph. The sleds are back. Take this map too: something odd is going on in the forest.",
                "哼，雪橇都还回去了。这张地图也给你，森林里出了怪事。"),
            (1, "It's raining, and every clock in the forest has stopped.",
                "森林里下着雨，所有的时钟都停了。"),
        ], None),
        (4, ["player", "12"], [
            (2, "Psst! I dug up a chest of acorn coins. Help me grab them before the squirrels come!",
                "嘘！我挖到一箱橡果金币，趁松鼠来之前快帮我捡！"),
            (1, "Deal!",
                "没问题！"),
        ], None),
        (6, ["player", "boss"], [
            (2, "Hoo-hoo! I stopped the clocks so the forest could finally get some sleep.",
                "咕咕！我把时钟都停了，好让森林睡个好觉。"),
            (1, "But now nobody knows when to wake up. The birds are missing breakfast!",
                "可现在谁也不知道什么时候该起床，小鸟都错过早饭了！"),
            (2, "Then show me you can beat the clock, young one. Hoo!",
                "那就让我看看你能不能跑赢时间吧，年轻人。咕！"),
        ], [
            (2, "Every second counts. Hoo-hoo!",
                "分秒必争哦，咕咕！"),
            (1, "Then I'd better not waste any.",
                "那我可一秒都不浪费。"),
        ]),
    ],
    3: [  # Caribbean Sea: Captain Goldtooth has emptied the island's piggy banks.
        (1, ["player", "3"], [
            (2, "The clocks tick again, thank you. Take my boat: the sea breeze will carry you south.",
                "时钟又走起来了，谢谢你。坐我的船吧，海风会把你带到南方。"),
            (1, "Sun, sand and... a pirate flag on the horizon?",
                "阳光、沙滩……还有远处的海盗旗？"),
        ], None),
        (2, ["player", "22"], [
            (2, "A shipwreck! There's gold everywhere!",
                "沉船！到处都是金子！"),
            (1, "Quick, before the tide comes back in!",
                "快，趁潮水还没涨回来！"),
        ], None),
        (7, ["player", "boss"], [
            (2, "Arr! That gold belongs to Captain Goldtooth!",
                "啊哈！那些金子都是金牙船长的！"),
            (1, "You took it from the island's piggy banks!",
                "那是你从岛上居民的存钱罐里拿的！"),
            (2, "Borrowed it! Forever! ...Outfind me, and ye can have it back.",
                "是借的！永远不还的那种！……找东西赢了我，就还给你们。"),
        ], [
            (2, "Me crew will muddy the decks. Good luck, landlubber!",
                "我的水手会把甲板弄得一团糟，祝你好运，旱鸭子！"),
            (1, "I've got sea legs and sharp eyes.",
                "我站得稳，眼睛也尖。"),
        ]),
    ],
    4: [  # Spacecraft: a tidy robot will not fly home until its cargo is sorted.
        (1, ["player", "5"], [
            (2, "Ye beat me fair and square. Here's a tip, matey: look up.",
                "你赢得光明正大。给你个提示，伙计：抬头看。"),
            (1, "Is that... a spaceship parked on the beach? Its door is open. Just a quick peek...",
                "那是……停在沙滩上的飞船？门开着，就看一眼……"),
        ], None),
        (2, ["player", "22"], [
            (2, "The door closed behind us! And we're taking off!",
                "门在我们身后关上了！飞船起飞了！"),
            (1, "Then let's find the control room.",
                "那就去找驾驶室吧。"),
        ], None),
        (4, ["player", "22"], [
            (2, "The cargo bay is floating with space coins!",
                "货舱里飘满了太空金币！"),
            (1, "Float and grab. Float and grab!",
                "飘过去，抓住！再飘过去，再抓住！"),
        ], None),
        (7, ["player", "boss"], [
            (2, "BEEP. INTRUDER DETECTED. TIDINESS LEVEL: UNACCEPTABLE.",
                "嘀。发现入侵者。整洁度：不合格。"),
            (1, "We only want to go home, B-07.",
                "我们只是想回家，B-07。"),
            (2, "RETURN FLIGHT REQUIRES ALL CARGO SORTED. SORTING CHALLENGE STARTED.",
                "返航条件：货物全部归位。整理挑战开始。"),
        ], [
            (2, "RELEASING DUST CLOUD. FOR TESTING PURPOSES.",
                "释放灰尘云。仅供测试。"),
            (1, "Testing, huh? Watch this.",
                "测试是吧？看好了。"),
        ]),
    ],
    5: [  # Halloween Magic: Madame Hex has turned the town's candy into toads.
        (1, ["player", "7"], [
            (2, "SORTING COMPLETE. LANDING ON NEAREST PLANET. LOCAL DATE: OCTOBER 31.",
                "整理完毕。降落在最近的星球。当地日期：十月三十一日。"),
            (1, "Pumpkins, bats, costumes... it's Halloween night!",
                "南瓜、蝙蝠、奇装异服……今晚是万圣节！"),
        ], None),
        (4, ["player", "22"], [
            (2, "Trick or treat! This house hands out coins instead of candy!",
                "不给糖就捣蛋！这家发的不是糖，是金币！"),
            (1, "Best house ever!",
                "这家最棒了！"),
        ], None),
        (8, ["player", "boss"], [
            (2, "Hee hee! I turned all the town's candy into toads!",
                "嘻嘻！我把全镇的糖果都变成了癞蛤蟆！"),
            (1, "The kids are crying, Madame Hex. Turn them back!",
                "孩子们都哭了，赫克斯夫人，快把糖变回来！"),
            (2, "Only if you find every last one in my cauldron!",
                "除非你能在我的大锅里把它们一个不落地找出来！"),
        ], [
            (2, "A puff of magic smoke, just to make it fun!",
                "来一团魔法烟雾，这样才好玩嘛！"),
            (1, "Fun for you, maybe!",
                "只有你觉得好玩吧！"),
        ]),
    ],
    6: [  # Gangnam Dance: DJ Bop will not let anyone leave his three-day party.
        (1, ["player", "8"], [
            (2, "Fine, the candy is back. Now off you go, you spoil all my pranks! Whoosh!",
                "好啦好啦，糖都变回来了。你快走吧，我的恶作剧全被你搅黄了！嗖——"),
            (1, "Whoa, where did her broom send me? And why is the whole city dancing?",
                "哇，她的扫帚把我送到哪儿了？怎么整座城市都在跳舞？"),
        ], None),
        (3, ["player", "22"], [
            (2, "Coins are raining down on the dance floor!",
                "舞池里下起了金币雨！"),
            (1, "Dance and collect. Step left, step right, grab!",
                "边跳边捡。左一步，右一步，抓！"),
        ], None),
        (8, ["player", "boss"], [
            (2, "Yo! Nobody leaves my party until the music stops!",
                "哟！音乐不停，谁也别想离开我的派对！"),
            (1, "Everyone is tired, DJ Bop. They've been dancing for three days!",
                "大家都累坏了，波普DJ，他们已经跳了三天了！"),
            (2, "Then stop my beat, if you can keep up with it!",
                "那就跟上我的节奏，再来让它停下吧！"),
        ], [
            (2, "Drop the beat! And a little glitter in your eyes!",
                "节奏走起！再给你眼里撒点亮片！"),
            (1, "I can find things and dance at the same time.",
                "我可以边跳舞边找东西。"),
        ]),
    ],
    7: [  # Pink Life: Princess Rosie has painted the whole land pink, sky included.
        (1, ["player", "9"], [
            (2, "Party's over, everybody to bed! Say, my cousin Rosie needs help. She lives in the pink castle.",
                "派对结束，大家睡觉去！对了，我表妹蔷薇需要帮忙，她住在粉红城堡。"),
            (1, "Pink trees, pink rivers, pink clouds... very pink.",
                "粉红的树，粉红的河，粉红的云……真是粉红到底。"),
        ], None),
        (3, ["player", "22"], [
            (2, "Even the coins here are pink!",
                "这里连金币都是粉红色的！"),
            (1, "Coins are coins. Grab them!",
                "金币就是金币，快捡！"),
        ], None),
        (9, ["player", "boss"], [
            (2, "Welcome to my castle! I painted everything pink. Isn't it lovely?",
                "欢迎来到我的城堡！我把一切都涂成了粉红色，可爱吧？"),
            (1, "It is, but the birds can't find their blue sky any more.",
                "是很可爱，可是小鸟再也找不到蓝天了。"),
            (2, "Hmph. Find all the colours I hid and I'll give them back.",
                "哼，你能把我藏起来的颜色都找出来，我就还给它们。"),
        ], [
            (2, "Let's see you find them under all this pink glitter!",
                "看你能不能在这么多粉红亮片里找到它们！"),
            (1, "Glitter or dirt, it's all the same to me.",
                "亮片也好，污渍也好，对我都一样。"),
        ]),
    ],
    8: [  # Merry Christmas: Santa has lost his list two days before Christmas.
        (1, ["player", "10"], [
            (2, "The sky is blue again, and rather pretty too. Oh, a letter came for you from the North Pole.",
                "天空又变蓝了，说实话还挺好看的。对了，北极给你寄来一封信。"),
            (1, "\"Dear explorer, I have lost my list. Please hurry.\" Signed... S?",
                "“亲爱的探险家，我的清单丢了，请速来。”署名……S？"),
        ], None),
        (2, ["player", "22"], [
            (2, "The elves' workshop! The coins are wrapped like presents!",
                "精灵的礼物工坊！金币都包得像礼物一样！"),
            (1, "Let's unwrap them all!",
                "全部拆开！"),
        ], None),
        (9, ["player", "boss"], [
            (2, "Ho ho... oh no. Christmas is in two days and my list is gone!",
                "呵呵……糟了，还有两天就是圣诞节，我的清单却不见了！"),
            (1, "Don't worry, Santa. Finding things is what I do best.",
                "别担心，圣诞老人，找东西是我的拿手好戏。"),
            (2, "Then let's have a little contest. I'm still the best finder at the North Pole!",
                "那我们来比一比吧，我可是北极最会找东西的人！"),
        ], [
            (2, "The reindeer are kicking up snow. Ho ho ho!",
                "驯鹿在踢雪哦，呵呵呵！"),
            (1, "Snow or no snow, that list is mine to find.",
                "下不下雪，这张清单我都找定了。"),
        ]),
    ],
    9: [  # Cake Story: the ingredients of the king's birthday cake are hidden.
        (1, ["player", "13"], [
            (2, "Ho ho! Christmas is saved. Here is your present: a ticket to the Cake Kingdom!",
                "呵呵！圣诞节得救了。这是给你的礼物：一张去蛋糕王国的车票！"),
            (1, "A whole kingdom made of cake? I'm not hungry. Well, maybe a little.",
                "整个王国都是蛋糕做的？我不饿……好吧，有一点点饿。"),
        ], None),
        (4, ["player", "22"], [
            (2, "The sugar mine! The coins smell like caramel!",
                "糖矿！金币闻起来有焦糖味！"),
            (1, "Don't eat them. Collect them!",
                "别吃，快捡！"),
        ], None),
        (10, ["player", "boss"], [
            (2, "Disaster! Someone hid the ingredients for the king's birthday cake!",
                "大事不好！国王生日蛋糕的材料被人藏起来了！"),
            (1, "Maybe I can help you find them, Chef.",
                "也许我能帮你找到它们，大厨。"),
            (2, "Help? Ha! First prove you're faster than my oven timer!",
                "帮忙？哈！先证明你比我的烤箱计时器还快！"),
        ], [
            (2, "Careful, the cream splashes!",
                "小心，奶油会溅出来！"),
            (1, "Sticky, but I can still see.",
                "黏是黏了点，可我还看得见。"),
        ]),
    ],
    10: [  # Snake Island: King Hiss keeps every visitor on his island.
        (1, ["player", "6"], [
            (2, "The birthday cake is a triumph! Take this hot-air balloon. It goes wherever the wind blows.",
                "生日蛋糕大获成功！送你一个热气球，风吹到哪儿它就飞到哪儿。"),
            (1, "The wind blows... toward an island shaped like a snake. Great.",
                "风往……一座长得像蛇的岛上吹。真是太好了。"),
        ], None),
        (3, ["player", "22"], [
            (2, "Ancient ruins, full of old coins!",
                "古代遗迹，里面全是古钱币！"),
            (1, "Watch your step. There might be snakes.",
                "小心脚下，说不定有蛇。"),
        ], None),
        (10, ["player", "boss"], [
            (2, "Sssso, a visitor. Nobody leavesss Snake Island.",
                "嘶……来客人了。谁也别想离开蛇岛。"),
            (1, "Your snakes tangled up my balloon's ropes!",
                "你的蛇把我热气球的绳子缠成一团了！"),
            (2, "Then find what I assssk for, and they will untangle them.",
                "那就找到我要的东西，它们自然会解开。"),
        ], [
            (2, "Sssurprise! A little mud for your eyesss.",
                "惊喜！给你的眼睛来点泥巴。"),
            (1, "You don't scare me, King Hiss!",
                "我才不怕你呢，嘶嘶大王！"),
        ]),
    ],
    11: [  # Life of Bi: a boy and a tiger adrift in a lifeboat need to reach land.
        (1, ["player", "15"], [
            (2, "Sssuch sharp eyesss. Take thisss raft and go, before I change my mind.",
                "眼睛真尖。拿着这只木筏走吧，趁我还没改主意。"),
            (1, "Out on the open sea, a boy named Bi waves from a lifeboat. Next to him... is that a tiger?",
                "茫茫大海上，一个叫小比的男孩在救生艇上挥手。他旁边……是一只老虎？"),
        ], None),
        (4, ["player", "22"], [
            (2, "Flying fish! They're dropping coins onto the raft!",
                "飞鱼！它们把金币掉在木筏上了！"),
            (1, "Catch as many as you can!",
                "能接多少接多少！"),
        ], None),
        (11, ["player", "boss"], [
            (2, "Grrr. This is my boat. Bi and I have been drifting for days.",
                "呜……这是我的船。我和小比已经漂了好多天了。"),
            (1, "I can help, Stripes. Let me find what you need to reach land.",
                "我能帮忙，花斑。让我找出你们靠岸需要的东西。"),
            (2, "Find it before I get hungry, then. Grrr.",
                "那就在我饿之前找到吧。呜……"),
        ], [
            (2, "Here comes a big wave. Hold on!",
                "大浪来了，抓紧！"),
            (1, "Hold steady, everyone. Land is close!",
                "大家稳住，快到岸了！"),
        ]),
    ],
    12: [  # Angry Chicken: General Cluck thinks the barn's eggs were stolen.
        (1, ["player", "14"], [
            (2, "Land! We made it, Bi! Thank you, explorer. This farm looks friendly.",
                "陆地！小比，我们做到了！谢谢你，探险家。这个农场看起来挺友好的。"),
            (1, "Friendly? Then why are all the chickens wearing helmets?",
                "友好？那为什么所有的鸡都戴着头盔？"),
        ], None),
        (3, ["player", "22"], [
            (2, "The hens here lay golden eggs!",
                "这里的母鸡会下金蛋！"),
            (1, "Collect them before the general notices.",
                "趁将军没发现，赶紧捡。"),
        ], None),
        (11, ["player", "boss"], [
            (2, "BAWK! Who stole the eggs from my barn?",
                "咯咯哒！谁偷了我谷仓里的蛋？"),
            (1, "Nobody stole them, General. They're just hidden under all that hay.",
                "没人偷，将军，它们只是藏在干草堆底下了。"),
            (2, "Then FIND them, soldier! On the double! BAWK!",
                "那就给我找出来，士兵！马上！咯咯哒！"),
        ], [
            (2, "Flap your wings, troops! Feathers everywhere!",
                "全体拍翅膀！让羽毛满天飞！"),
            (1, "Too many feathers... but not too many for me!",
                "羽毛是多……可难不倒我！"),
        ]),
    ],
    13: [  # For a Job: the job interview is a hunt for the lost application form.
        (1, ["player", "16"], [
            (2, "All eggs accounted for! You'd make a fine soldier. Or go and get a proper job in the city!",
                "蛋都找齐了！你会是个好兵。不然就去城里找份正经工作吧！"),
            (1, "A job? Well, explorers need money for spyglasses too.",
                "找工作？也对，探险家也得挣钱买望远镜。"),
        ], None),
        (4, ["player", "22"], [
            (2, "The office vending machine is spitting out coins!",
                "办公室的自动售货机在往外吐金币！"),
            (1, "Lunch money!",
                "午饭钱有了！"),
        ], None),
        (12, ["player", "boss"], [
            (2, "Next! You're applying to be our Chief Finder? Your application is lost somewhere in this office.",
                "下一位！你来应聘首席寻物官？你的简历就丢在这间办公室的某个地方。"),
            (1, "My application? How do I find it in all this paper?",
                "我的简历？这么多纸，我怎么找得到？"),
            (2, "That is the interview. The clock is running.",
                "这就是面试。计时开始。"),
        ], [
            (2, "Coffee break! Oops, I spilled it.",
                "休息一下，喝杯咖啡！哎呀，洒了。"),
            (1, "On purpose, I bet.",
                "我看你是故意的。"),
        ]),
    ],
    14: [  # Hot Memory: home again, and an old summer friend is waiting.
        (1, ["player", "17"], [
            (2, "You're hired. Your first task: take a holiday. Go home, to where it all started.",
                "你被录用了。第一项任务：去度假。回家吧，回到一切开始的地方。"),
            (1, "Home... the little seaside town where I spent every summer as a kid.",
                "家……那个我小时候每年夏天都待着的海边小镇。"),
        ], None),
        (3, ["player", "22"], [
            (2, "Your old treasure tin from summer camp! It's still buried here!",
                "你夏令营时埋的宝藏铁盒！还在这里！"),
            (1, "My old pocket money. Still shiny.",
                "我小时候的零花钱，还是亮闪闪的。"),
        ], None),
        (12, ["player", "boss"], [
            (2, "Hey, it's you! You promised to come back every summer, remember?",
                "嘿，是你！你答应过每年夏天都回来的，还记得吗？"),
            (1, "Sunny! I'm sorry it took so long. I've been finding things all over the world.",
                "小夏！对不起让你等了这么久，我一直在世界各地找东西。"),
            (2, "Then find our old memories in the attic. If you win, we'll watch the sunset like we used to.",
                "那就去阁楼里找找我们的回忆吧。你赢了，我们就像以前一样去看日落。"),
        ], [
            (2, "The attic is so dusty! Achoo!",
                "阁楼里好多灰！阿嚏！"),
            (1, "I remember every one of those summers. Let's go!",
                "那些夏天我每一个都记得。开始吧！"),
        ]),
    ],
}
