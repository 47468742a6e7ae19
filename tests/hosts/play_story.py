#!/usr/bin/env python3
"""Plays a story level through `zem-cli --control` as a player would, from a fresh data folder
through the menus: every target is found in the dumped description (the menus' buttons, the
world's card, the level map's talk and mission, the Enter button, the tutorial's buttons, the
pictures that answer an open objective, the end frame's buttons), every action is a touch.

    play_story.py --cli build/zem-cli --assets assets SCENARIO

Both scenarios walk from the start menu: Story Game, the first start (answered by the host with
--name), the world selection's welcome, world 1, the walk on its map with the talk and the
mission offered, the first level's pre-start screen and count-down, the tutorial closed and its
finished mission answered.
  win   the level won by right taps; the end frame counts experience and coins into the record,
        its continue button opens the next stage on the map, and the program started again on
        the same folder reads the same record back from the save on disk.
  lose  one wrong tap costs the penalty off the clock, one drag scrolls the field and judges
        nothing, a drag past the left edge springs back, then waiting runs the clock out, a
        touch ends the last chance and the lost end frame shows.
Exit status 0 when every check holds; the failed check is printed otherwise.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

NAME = "Ann"
# A new player's wrong tap costs 7 s.
PENALTY = 7


class Failure(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failure(what)


class Game:
    def __init__(self, cli, assets, data_dir, seed):
        self.proc = subprocess.Popen(
            [cli, "--assets", assets, "--data-dir", data_dir, "--control", "--seed", str(seed), "--name", NAME],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def command(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().rstrip("\n")
        check(answer and not answer.startswith("error"), "'%s' answered '%s'" % (line, answer))
        return answer

    def step(self, n):
        self.command("step %d" % n)

    def dump(self):
        return json.loads(self.command("dump"))

    def tap(self, thing):
        self.command("tap %d %d" % (round(thing["x"]), round(thing["y"])))

    def drag(self, x0, x1, y=160, steps=8):
        self.command("down 0 %d %d" % (x0, y))
        for i in range(1, steps + 1):
            self.command("move 0 %d %d" % (x0 + (x1 - x0) * i // steps, y))
        self.command("up 0 %d %d" % (x1, y))
        self.step(1)

    def until(self, done, limit, every=5, what="", wait="step"):
        for _ in range(0, limit, every):
            d = self.dump()
            if done(d):
                return d
            self.command("%s %d" % (wait, every))
        d = self.dump()
        check(done(d), "%s: waited %d frames in vain" % (what, limit))
        return d

    def quit(self):
        self.command("quit")
        self.proc.wait(timeout=30)


def find(d, key, value, part="window"):
    """The visible widget of the screen's window or of the active dialog with that value."""
    widgets = d["dialog"]["widgets"] if part == "dialog" and d.get("dialog") else d.get(part) or []
    return next((w for w in widgets if w.get(key) == value), None)


def dialog_picture(d, picture):
    if d.get("dialog") is None:
        return None
    return next((w for w in d["dialog"]["widgets"] if picture in w.get("picture", "")), None)


def tap_widget(game, key, value, part="window"):
    w = find(game.dump(), key, value, part)
    check(w is not None, "%s has no %s %s" % (part, key, value))
    game.tap(w)


def reach(game, state, limit=120):
    return game.until(lambda j: j["state"] == state, limit, 1, "screen %d" % state)


def answer(game, caption, limit=90):
    """Frames until a dialog with a button of that caption is in place, then taps it."""
    game.until(lambda j: find(j, "caption", caption, "dialog") and j["dialog"]["shown"], limit, 2,
               "a dialog button %s" % caption)
    tap_widget(game, "caption", caption, "dialog")


def dialogs_closed(game, limit=60):
    return game.until(lambda j: j["dialog"] is None, limit, 2, "the dialogs closed")


def answers(d, obj, secondary):
    tags = {o["tag"] for o in d["world"]["objectives"]}
    return bool(tags & set(obj["tags"] + (obj.get("secondaryTags", []) if secondary else [])))


def pickable(d, wanted):
    """Pictures on screen that carry an open objective's primary tag, or none of its tags."""
    return [o for o in d["world"]["objects"]
            if o["onScreen"] and not o["locked"] and o["type"] == "normal" and answers(d, o, not wanted) == wanted]


def to_the_first_level(game):
    d = game.dump()
    check(d["state"] == 1 and find(d, "name", "PlayerEditBtn") is None, "a new player's start menu")
    tap_widget(game, "caption", "Story Game")
    reach(game, 3)
    answer(game, "OK")  # the welcome
    dialogs_closed(game)
    d = game.dump()
    card = next((c for c in d["worldSelect"]["cards"] if c["index"] == 1), None)
    check(card is not None, "world 1's card")
    game.tap(card)
    reach(game, 4, 3)
    game.until(lambda j: j["levelMap"]["talking"], 30 * 20, 10, "the talk after the walk")
    # The talk line by line, then the mission offered.
    for _ in range(30):
        d = game.dump()
        if find(d, "caption", "OK", "dialog"):
            break
        if d["levelMap"]["talking"]:
            game.command("tap 240 160")
        game.step(2)
    answer(game, "OK")
    reach(game, 2)
    # The pre-start screen, the count-down, the tutorial; its close finishes the tutorial mission.
    d = game.dump()
    check(d["world"]["mode"] == "begin", "the level waits on its pre-start screen")
    enter = find(d, "name", "EnterBtn")
    check(enter is not None, "the pre-start screen has its Enter button")
    game.tap(enter)
    game.step(30)
    check(game.dump()["world"]["mode"] == "begin", "the count-down runs before play")
    game.until(lambda j: j["world"]["mode"] == "play", 200, 5, "play")
    d = game.until(lambda j: j["dialog"] is not None and j["dialog"]["shown"], 60, 2, "the tutorial")
    check(dialog_picture(d, "tutorial/1.png") is not None, "the tutorial opens on first play")
    for _ in range(4):
        game.tap(dialog_picture(d, "UI/button_end_continue.png"))
        d = game.dump()
    ok = dialog_picture(d, "UI/btn_OK.png")
    check(ok is not None and dialog_picture(d, "tutorial/5.png") is not None, "OK on the tutorial's last page")
    game.tap(ok)
    answer(game, "OK")
    return dialogs_closed(game)


def scroll_to_answer(game, d):
    middle = d["surface"]["width"] / 2
    for _ in range(40):
        if pickable(d, True):
            break
        far = [o for o in d["world"]["objects"] if not o["locked"] and o["type"] == "normal" and answers(d, o, False)]
        check(far, "some picture answers an open objective")
        dx = min((o["x"] - middle for o in far), key=abs)
        step = max(-middle * 0.8, min(middle * 0.8, dx))
        game.drag(int(middle + step / 2), int(middle - step / 2))
        game.step(30)
        d = game.dump()
    return d


def player_of(d):
    p = d["player"]
    return {k: p[k] for k in ("name", "level", "exp", "coins", "world", "stage", "tutorialDone")}


def scenario_win(game, restart, data):
    d = to_the_first_level(game)
    before = d["player"]
    check(before["world"] == 1 and before["stage"] == 1 and before["tutorialDone"], "world 1 stage 1 after the tutorial")
    finds = 0
    while d["world"]["mode"] == "play" and finds < 60:
        d = scroll_to_answer(game, d)
        game.tap(pickable(d, True)[0])
        finds += 1
        game.step(32)
        d = game.dump()
    check(d["world"]["mode"] == "win", "the level is won by right taps (mode %s)" % d["world"]["mode"])
    check(d["world"]["found"] == finds and d["world"]["wrongTaps"] == 0, "every tap was a find")
    # Every dialog of the win answered, the end frame up and its count over.
    for _ in range(120):
        d = game.dump()
        if find(d, "name", "_ContinueBtn"):
            break
        ok = find(d, "caption", "OK", "dialog")
        if ok and d["dialog"]["shown"]:
            game.tap(ok)
        game.step(5)
    check(find(d, "name", "_ContinueBtn") is not None, "the end frame")
    game.step(120)
    d = game.dump()
    after = d["player"]
    check(after["level"] > before["level"] or after["exp"] >= before["exp"] + 100, "the win's experience is counted")
    check(after["coins"] > before["coins"], "the stars' coins are counted")
    check(find(d, "name", "_CoinLabel")["caption"] == str(after["coins"]), "the frame shows the record's coins")
    tap_widget(game, "name", "_ContinueBtn")
    d = reach(game, 4, 30 * 4)
    check(d["levelMap"]["stage"] == 2 and d["player"]["stage"] == 2, "continue opens the next stage")
    shown = player_of(d)
    game.quit()

    # The save on disk, read back by the program started again on the same folder.
    check(any("player.rd" in files for _, _, files in os.walk(data)), "player.rd is written")
    again = restart()
    d = reach(again, 1, 2)
    check(player_of(d) == dict(shown, name=NAME), "the save holds the record: %s, shown %s" % (player_of(d), shown))
    return again


def scenario_lose(game, restart, data):
    d = to_the_first_level(game)
    check(d["world"]["camera"]["x"] == 0, "the view starts at the field's left edge")
    wrong = pickable(d, False)
    check(wrong, "pictures that answer nothing are on screen")
    before = d["world"]["timeLeft"]
    game.tap(wrong[0])
    d = game.dump()
    # The tap's two frames run the clock at half the frame step.
    check(d["world"]["wrongTaps"] == 1 and abs(d["world"]["timeLeft"] - (before - PENALTY)) < 0.1,
          "a wrong tap costs %d s (%.2f -> %.2f)" % (PENALTY, before, d["world"]["timeLeft"]))
    # Past the left edge the view follows at half speed and springs back once let go.
    game.drag(100, 300, steps=10)
    d = game.dump()
    check(-110 < d["world"]["camera"]["x"] < -90, "the view goes past the edge at half speed (%s)" % d["world"]["camera"])
    d = game.until(lambda j: j["world"]["camera"]["x"] == 0, 60, 5, "the spring back")
    game.drag(400, 100, steps=10)
    d = game.dump()
    check(d["world"]["camera"]["x"] > 100, "a drag scrolls the field")
    check(d["world"]["wrongTaps"] == 1 and d["world"]["found"] == 0, "a drag is no tap")
    # Waiting: the clock runs out, the last chance passes at a touch, the level is lost.
    game.until(lambda j: j["world"]["mode"] == "pre-lose", 30 * 130, 30, "the clock running out", "idle")
    game.command("tap 240 160")
    d = game.until(lambda j: find(j, "name", "_ContinueBtn") is not None, 120, 5, "the lost frame")
    check(d["world"]["mode"] == "lose", "a touch ends the last chance")
    check(find(d, "name", "_ContinueBtn")["picture"] == "store/item5.png", "the lost frame offers the restart item")
    return game


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("scenario", choices=["win", "lose"])
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as data:
        games = []

        def start():
            games.append(Game(args.cli, args.assets, data, args.seed))
            return games[-1]

        try:
            last = {"win": scenario_win, "lose": scenario_lose}[args.scenario](start(), start, data)
            last.quit()
        except Failure as f:
            print("play_story.py %s: %s" % (args.scenario, f), file=sys.stderr)
            for g in games:
                g.proc.kill()
                g.proc.wait()
            return 1
    print("play_story.py %s: ok" % args.scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
