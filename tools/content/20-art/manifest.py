"""Every packaged file the game opens, with its producer, picture size, frames and use.

`entries()` is the single list; build.sh writes it out as assets/manifest.txt and the
drawing script walks the entries whose producer is "art". Pixel sizes are about twice
the design size the game draws the picture at, so scaled screens stay sharp.
"""

LANGS = ("en", "cn", "zhk")          # locale folders of the player's language
BG_INDEXES = [-1] + list(range(1, 15))  # background indexes of the playfield
WORLDS = [-2, -1] + list(range(1, 15))  # world ids with a level map and world music
SHEET_OF_BG = {-1: 1, 1: 1, 2: 2, 3: 1, 4: 4, 5: 4, 6: 2, 7: 1, 8: 4, 9: 4, 10: 2,
               11: 1, 12: 2, 13: 2, 14: 2}

# Producers whose files are not on main yet: the tests list these as pending.
PENDING = set()

SOUND_NAMES = {
    0: "UIBtnPress", 1: "ShowAlert", 50: "CardMove", 51: "BigLevel_futureBtn",
    52: "BigLevel_lockCard", 53: "EnterLevel", 99: "GameStartShout", 100: "GameStart321",
    101: "SelectCorrect", 102: "SelectIncorrect", 103: "GameGoalShow", 104: "GameWin",
    105: "GameLose", 106: "TimeWarning", 107: "SelectCoin", 108: "SelectShit",
    109: "SelectBox", 110: "sound/effect/BombFuse.wav", 111: "sound/effect/BombExplode.wav",
    112: "StarGet1", 113: "StarGet2", 120: "ClickEmpty", 121: "SelectTime",
    150: "SkillEye", 151: "SkillTime", 152: "SkillClean", 153: "SkillPK",
    200: "BuySuccess", 201: "UnlockPlayer", 202: "BuyCoin1", 203: "BuyCoin2",
    204: "BuyCoin3", 205: "BuyCoin4", 206: "BuyCoin5", 300: "SkillUpdate", 401: "LevelUp",
    403: "sound/effect/startWalk.wav", 404: "sound/effect/startLaugh.wav",
    405: "sound/effect/vsEnd.wav",
}


def sound_path(name):
    return name if "/" in name else "winSoundEffect/%s.wav" % name


class Entry:
    __slots__ = ("path", "producer", "w", "h", "frames", "where", "kind", "arg", "lang")

    def __init__(self, path, producer, w, h, frames, where, kind="", arg=None, lang=None):
        self.path, self.producer, self.w, self.h = path, producer, w, h
        self.frames, self.where, self.kind, self.arg, self.lang = frames, where, kind, arg, lang


def entries():
    out = []

    def pic(path, w, h, where, kind, arg=None, frames=1):
        out.append(Entry(path, "art", w, h, frames, where, kind, arg))

    def lpic(name, w, h, where, kind, arg=None, frames=1):
        for lang in LANGS:
            out.append(Entry("localeRes/%s/%s" % (lang, name), "art", w, h, frames, where,
                             kind, arg, lang))

    def other(path, producer, where, w=0, h=0, frames=0):
        out.append(Entry(path, producer, w, h, frames, where))

    # Atlas, catalogues and translation tables made by the other content steps.
    other("image.xml", "pics", "atlas description of the packed picture sheets")
    for k in (1, 2, 4):
        other("tex/s_%d.png" % k, "pics",
              "picture set P1 (the special pictures and their animations) of sheet %d" % k, 512, 512, 1)
        for s in range(1, 11):
            edge = 2048 if s == 2 else 1024
            other("tex/%d_%d.png" % (s, k), "pics", "picture set P%d of sheet %d" % (s + 1, k),
                  edge, edge, 1)
    other("data/ios/info.txt", "pics", "picture catalogue")
    other("data/ios/lc.txt", "pics", "Chinese tag names of the picture catalogue")
    other("data/ios/levelInfo.txt", "textdata", "world and stage catalogue")
    for lang in LANGS:
        for f in ("charInfo.txt", "skillInfo.txt", "start_talk.txt", "missionTalk.txt", "tips.txt"):
            other("localeRes/%s/%s" % (lang, f), "textdata", "per-language catalogue")
    other("data/chs.locale", "textdata", "simplified Chinese translation table")
    other("data/cht.locale", "textdata", "traditional Chinese translation table")
    other("fonts/custom.ttf", "font", "the text face \"custom\" (English, both Chinese scripts)")

    # Registration tables 1 and 2.
    pic("UI/objCard.png", 512, 400, "objective banner card (390 x 305 at full scale)", "objcard")
    pic("UI/aniRot.png", 256, 256, "rotating light rays", "rays", "warm")
    pic("Background/main.png", 960, 640, "generic main backdrop", "backdrop", "main")
    pic("UI/right.png", 96, 96, "tick on a right tap", "tick")
    pic("UI/wrong.png", 96, 96, "cross on a wrong tap (48 x 48)", "cross")
    for name, arg in (("basic", "basic"), ("boss", "boss"), ("special", "special"),
                      ("finished", "finished"), ("notFinished", "notFinished")):
        pic("logic/%s.png" % name, 64, 60, "level map node marker (10 x 9.4)", "node", arg)
    for i in range(0, 23):
        pic("boss/%d.png" % i, 256, 256, "character portrait of id %d (32 x 32 on the map, store)" % i,
            "portrait", i)
        pic("talk/%d.png" % i, 256, 256, "talking head of id %d (talk frame, attacker face)" % i,
            "talkhead", i)
    pic("UI/ppt.png", 252, 118, "projector of the world selection (125.6 x 58.6)", "projector")
    pic("UI/ppt_light_alpha.png", 242, 156, "projector beam (120.9 x 77.8)", "beam")
    pic("UI/light_alpha.png", 404, 362, "lamp glow over the world cards (202 x 181)", "glow")
    pic("UI/ready.png", 256, 128, "count-down \"Ready\"", "word", "Ready")
    pic("UI/go.png", 256, 128, "count-down \"Go\"", "word", "Go!")
    pic("effect/bomb_cloud.png", 64, 64, "bomb smoke puff", "smoke")
    pic("logic/coin2.png", 48, 48, "flying coin, HUD coin icon (15-24 units)", "coin")
    pic("logic/time.png", 48, 48, "flying hourglass, HUD time icon", "hourglass")
    pic("Background/dark.png", 32, 32, "dimming backdrop behind dialogs", "dark")
    pic("logic/treasure.png", 48, 46, "treasure chest on the level map (24 x 22.8)", "chest")

    # Table 3: fixed strips.
    pic("UI/star.png", 120, 60, "end-frame star: frame 0 empty, 1 lit (30 x 30)", "star", frames=2)
    pic("UI/counter.png", 420, 140, "count-down digits 1, 2, 3 (70 x 70)", "counter", frames=3)
    # The start menu's scene beside the hero (atlas sets of drawn-sets.txt).
    pic("start/globe.png", 1024, 1024, "start menu globe, its top arc shown turning (512 x 512; atlas set World)",
        "globe")
    for lang in ("en", "cn"):
        pic("start/title_%s.png" % lang, 2048, 257, "start menu title, 4 frames (266.5 x 134; atlas set StartTitle%s, "
            "animation Anim)" % lang.upper(), "title", lang, frames=4)
    pic("start/shadow.png", 114, 40, "shadow under the start menu hero (57 x 20; atlas set StartShadow)", "shadow")
    pic("start/char_move.png", 880, 400, "start menu hero walking (110 x 200)", "hero",
        ("walk", False), frames=4)
    pic("start/char_idle.png", 1540, 400, "start menu hero laughing when tapped", "hero",
        ("idle", False), frames=7)
    pic("start/christmas/char_move.png", 880, 400, "start menu hero walking, Christmas", "hero",
        ("walk", True), frames=4)
    pic("start/christmas/char_idle.png", 1540, 400, "start menu hero laughing, Christmas", "hero",
        ("idle", True), frames=7)

    # Table 4: per background index; the dirt sheets by picture sheet.
    for b in BG_INDEXES:
        pic("level/game/block%d.png" % b, 184, 60, "objective slot board, 2 frames (45.6 x 30)",
            "block", b, frames=2)
        pic("level/game/bg%d_alpha.png" % b, 1024, 512,
            "playfield backdrop under the pictures (screen width x 280)", "gamebg", b)
        pic("level/start/%d.jpg" % b, 960, 640, "start picture over the playfield before play",
            "startpic", b)
        pic("level/game/stageBoard%d.png" % b, 120, 56, "stage label board (60 x 28; atlas set StageBoard%d)",
            "stageboard", b)
    for k in sorted(set(SHEET_OF_BG.values())):
        pic("effect/shit%d.png" % k, 512, 512, "dirt splash over the field (280-300 square)",
            "splash", k)

    # Table 6: world cards, 3 frames (selected, idle, locked).
    for n in range(0, 15):
        pic("level/frontPage/%d.png" % n, 927, 256, "world card %d (154.5 x 128)" % n, "card", n,
            frames=3)
    for i in (1, 2):
        pic("level/frontPage/extra%d.png" % i, 927, 256, "world card -%d" % i, "card", -i, frames=3)
    lpic("moreLv.png", 927, 256, "placeholder card \"more levels\"", "card", "more", frames=3)

    # Sounds: Table 7 and the level map's walking loop.
    for sid in sorted(SOUND_NAMES):
        out.append(Entry(sound_path(SOUND_NAMES[sid]), "sounds", 0, 0, 0, "sound effect id %d" % sid))
    tracks = ["start", "theme_boss", "theme_coin", "christmas", "levelMove"]
    tracks += ["level%d" % w for w in WORLDS] + ["theme%d" % i for i in range(1, 6)]
    for t in tracks:
        out.append(Entry("sound/bgm/%s.mp3" % t, "music", 0, 0, 0,
                         "walking loop of the level map (sound id 402)" if t == "levelMove"
                         else "music loop"))

    # Screens.
    pic("Background/start_ipad.jpg", 1024, 768, "start menu, versus menu, settings backdrop",
        "backdrop", "start")
    pic("Background/bigLevelChoose_iphone.jpg", 960, 640, "world selection backdrop (phones)",
        "backdrop", "choose")
    pic("Background/bigLevelChoose_iPad.jpg", 1024, 768, "world selection backdrop (tablets)",
        "backdrop", "choose")
    for w in WORLDS:
        pic("level/map/%d_iPad_alpha.jpg" % w, 1024, 768, "level map of world %d" % w, "map", w)
    lpic("loading_iphone.jpg", 960, 640, "loading screen (phones)", "loading")
    lpic("loading_ipad.jpg", 1024, 768, "loading screen (tablets)", "loading")
    lpic("loading_iphone5.jpg", 1136, 640, "loading screen (wide phones)", "loading")
    lpic("msgFrame.png", 564, 424, "message box panel (281.6 x 212.3)", "panel", "msg")
    pic("UI/frameBtnBase.png", 220, 68, "dialog button (110 x 34)", "button", "green")
    pic("UI/baseBtn.png", 248, 90, "large menu button (124 x 45)", "button", "orange")
    pic("UI/baseBtnLock.png", 248, 90, "menu button, locked", "button", "lock")
    small = [("btn_skill", "skill"), ("btn_store", "store"), ("btn_help", "help"), ("91", "market"),
             ("btn_reward", "gift"), ("btn_exit", "exit"), ("friend", "friends"),
             ("btn_leaderboard", "trophy"), ("18183", "star"), ("btn_achivement", "medal"),
             ("weixin", "chat")]
    for f, g in small:
        pic("start/%s.png" % f, 96, 96, "start menu round button (48 x 48)", "roundbtn", g)
    pic("UI/win_frame.png", 510, 574, "end frame after a win (255.2 x 286.8)", "panel", "win")
    pic("UI/fail_frame.png", 408, 588, "end frame after a loss (204.3 x 293.9)", "panel", "fail")
    pic("UI/multi_frame.png", 532, 588, "end frame of online versus (266.5 x 293.5)", "panel", "multi")
    pic("UI/button_end_menu.png", 96, 96, "menu / back / previous button (48 x 48)", "roundbtn", "menu")
    pic("UI/button_end_continue.png", 96, 96, "continue / next button (48 x 48)", "roundbtn", "next")
    lpic("button_end_weibo.png", 96, 96, "share button (48 x 48)", "roundbtn", "share")
    pic("UI/progress_base.png", 140, 20, "experience bar trough (70 x 10)", "progress", "base")
    pic("UI/progress_bar.png", 140, 20, "experience bar fill (70 x 10)", "progress", "bar")
    pic("store/coinImg.png", 48, 48, "coin icon of dialogs (16-24)", "coin")
    for i, g in enumerate(("eye", "clock", "broom", "bomb", "restart"), 1):
        pic("store/item%d.png" % i, 64, 64, "item icon %d (16-48)" % i, "itemicon", g)
    for i, g in enumerate(("eye", "clock", "broom", "bomb"), 1):
        pic("item/fastBuy%d.png" % i, 120, 214, "quick store buy button %d (60 x 107)" % i,
            "fastbuy", g)
    lpic("snsAds.jpg", 512, 384, "picture attached to a shared score", "share")
    pic("UI/pause_iphone.png", 960, 640, "pause menu panel (phones, 480 x 320)", "pause", "phone")
    pic("UI/pause_ipad.png", 960, 720, "pause menu panel (tablets, 480 x 360)", "pause", "pad")
    pic("UI/pause_iphone5.png", 1136, 640, "pause menu panel (wide phones, 568 x 320)", "pause", "wide")
    pic("UI/mission_frame.png", 404, 312, "mission dialog panel (202.4 x 156)", "panel", "mission")
    lpic("finished.png", 96, 96, "\"done\" stamp on missions and store entries", "stamp", "done")
    lpic("face_unlock.png", 96, 96, "\"unlocked\" stamp over a character in the store", "stamp",
         "unlocked")
    pic("UI/glory.png", 512, 512, "rotating glory rays behind the level-up panel", "rays", "gold")
    lpic("updateFrame.png", 410, 320, "level-up panel (204.8 x 160)", "panel", "levelup")
    pic("UI/talk_frame.png", 540, 150, "story talk speech panel (270 x 75)", "talkframe")
    for p in range(1, 6):
        lpic("tutorial/%d.png" % p, 716, 560, "tutorial page %d (358.4 x 280)" % p, "tutorial", p)
    pic("UI/btn_OK.png", 128, 128, "tutorial OK button (64 x 64)", "roundbtn", "ok")
    lpic("VSOneWin.png", 614, 394, "shared-device result panel, won (307.2 x 196.8)", "vsresult", True)
    lpic("VSOneLose.png", 614, 394, "shared-device result panel, lost", "vsresult", False)
    pic("UI/vsOneWinBtn.png", 148, 54, "result panel button, won (74.4 x 27)", "button", "green")
    pic("UI/vsOneLostBtn.png", 148, 54, "result panel button, lost", "button", "grey")
    pic("UI/vsEffect.png", 2048, 402, "versus menu emblem, 4 frames (256 x 201; atlas set VSEffect, animations "
        "Static and Anim)", "vseffect", 4, frames=4)
    for p in (1, 2):
        pic("UI/vsPlayer%d.png" % p, 229, 299, "versus menu player %d (114.4 x 149.5; atlas set VSPlayer%d)" % (p, p),
            "vsplayer", p)
    pic("UI/vsIP5Frame.png", 176, 640, "middle strip of shared-device play on wide screens",
        "vsstrip")
    pic("effect/stars.png", 32, 32, "star particle", "sparkle")
    pic("effect/snow.png", 32, 32, "snow and rain particle", "flake")
    pic("effect/find.png", 128, 128, "touch marker ripple of a tap on nothing (atlas set FindEffect)", "findring")
    pic("UI/topFrame.png", 1136, 1760, "top frames of play, one row each: \"0\" ... \"14\" a world's, "
        "\"15\" the low-time warning (screen width x 55; atlas set Frame)", "topframe", 16)
    pic("UI/startBoard.png", 2016, 160, "count-down sign behind the title, 4 frames (262 x 83.2; atlas set "
        "StartBoard, animation Anim)", "startboard", 4, frames=4)
    pic("UI/notify.png", 32, 32, "notification badge (16 x 16)", "badge", "!")
    pic("UI/new.png", 90, 45, "\"new\" badge (44.8 x 22.4)", "newbadge")
    pic("store/rewardWall.png", 96, 96, "free-coin task: reward wall", "itemicon", "gift")
    pic("store/rateMe.png", 96, 96, "free-coin task: rate the game", "itemicon", "star")
    lpic("weiboIt.png", 96, 96, "free-coin task: share", "itemicon", "share")
    pic("store/watchVideo.png", 96, 96, "free-coin task: watch the trailer", "itemicon", "video")
    pic("store/fanxianicon.png", 96, 96, "free-coin task: partner offer", "itemicon", "heart")
    lpic("followMe.png", 96, 96, "free-coin task: follow", "itemicon", "friends")
    lpic("bigLevel_return.png", 128, 64, "world selection return button", "returnbtn")
    pic("UI/button_sound.png", 96, 96, "settings: sound effects on", "roundbtn", "sound")
    pic("UI/button_sound_off.png", 96, 96, "settings: sound effects off", "roundbtn", "sound_off")
    pic("UI/button_music.png", 96, 96, "settings: music on", "roundbtn", "music")
    pic("UI/button_music_off.png", 96, 96, "settings: music off", "roundbtn", "music_off")
    pic("UI/credit.png", 500, 614, "settings credits panel, carrier build (249.6 x 307.2)", "credits", 1)
    pic("UI/credit2.png", 500, 614, "settings credits panel (249.6 x 307.2)", "credits", 2)
    pic("UI/zpAds.png", 640, 614, "recruitment poster (320 x 307.2)", "poster")
    for f, g in (("eye", "eye"), ("time", "clock"), ("brush", "broom"), ("throw", "bomb")):
        pic("item/%s.png" % f, 120, 80, "skill button of play (59.4 x 40.5)", "skillbtn", g)
    pic("UI/pauseBtn.png", 96, 96, "pause button of play", "roundbtn", "pause")
    pic("UI/coolDownFrame.png", 120, 80, "skill button cool-down veil", "cooldown")
    pic("store/board.png", 256, 128, "host store entry background", "board", "item")
    pic("store/player_borad.png", 256, 128, "host store character entry background", "board", "char")
    return out


def _drawn_kinds():
    """Kinds of art entry that the drawing step knows how to paint."""
    import os
    import sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from art.draw import DRAWERS
    return set(DRAWERS)


def manifest_text():
    lines = [
        "# Packaged files the game opens, one per line, tab-separated:",
        "#   path  producer  state  size  frames  use",
        "# path: relative to the pack root. producer: the content step that writes it (art:",
        "# 20-art, sounds: 30-sounds, music: 35-music, font: 95-font, pics: 10-pictures,",
        "# textdata: 40-text and 90-locale).",
        "# state: ready, or pending while its producer has not delivered it yet.",
        "# size: WxH in pixels for pictures, - otherwise. frames: frames of a strip laid side by",
        "# side (the width divides into them), 1 for a single picture, - for other files.",
    ]
    drawn = _drawn_kinds()
    for e in entries():
        size = "%dx%d" % (e.w, e.h) if e.w else "-"
        frames = str(e.frames) if e.frames else "-"
        state = "pending" if e.producer in PENDING or (e.producer == "art" and e.kind not in drawn) else "ready"
        lines.append("\t".join((e.path, e.producer, state, size, frames, e.where)))
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    import sys
    sys.stdout.write(manifest_text())
