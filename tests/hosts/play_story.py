#!/usr/bin/env python3
"""Plays a story level through `zem-cli --control` as a player would: every target is found
in the dumped description (the Enter button, the tutorial's buttons, the pictures that answer
an open objective, the end frame's buttons), every action is a touch.

    play_story.py --cli build/zem-cli --assets assets SCENARIO

Scenarios:
  win   a fresh player's first level, started on its pre-start screen, the tutorial closed,
        won by right taps; the end frame counts experience and coins into the record and its
        continue button opens the next stage.
  lose  one wrong tap costs time, one drag scrolls the field and judges nothing, wrong taps
        run the clock out, a touch ends the last chance and the lost end frame shows.
Exit status 0 when every check holds; the failed check is printed otherwise.
"""
import argparse
import json
import subprocess
import sys
import tempfile


class Failure(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failure(what)


class Game:
    def __init__(self, cli, assets, data_dir, seed):
        self.proc = subprocess.Popen(
            [cli, "--assets", assets, "--data-dir", data_dir, "--control", "--state", "2", "--seed", str(seed)],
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

    def until(self, done, limit, every=5):
        for _ in range(0, limit, every):
            d = self.dump()
            if done(d):
                return d
            self.step(every)
        d = self.dump()
        check(done(d), "waited %d frames in vain" % limit)
        return d

    def quit(self):
        self.command("quit")
        self.proc.wait(timeout=30)


def widget(d, name):
    return next((w for w in d["window"] if w["name"] == name), None)


def dialog_widget(d, picture):
    if d.get("dialog") is None:
        return None
    return next((w for w in d["dialog"]["widgets"] if picture in w.get("picture", "")), None)


def answers(d, obj):
    tags = {o["tag"] for o in d["world"]["objectives"]}
    return bool(tags & set(obj["tags"]))


def pickable(d, wanted):
    return [o for o in d["world"]["objects"]
            if o["onScreen"] and not o["locked"] and o["type"] == "normal" and answers(d, o) == wanted]


def start(game):
    """The pre-start screen, the count-down and the tutorial of a first level."""
    d = game.dump()
    check(d["state"] == 2 and d["world"]["mode"] == "begin", "the level waits on its pre-start screen")
    enter = widget(d, "EnterBtn")
    check(enter is not None, "the pre-start screen has its Enter button")
    game.tap(enter)
    game.step(30)
    check(game.dump()["world"]["mode"] == "begin", "the count-down runs before play")
    game.until(lambda j: j["world"]["mode"] == "play", 200)
    d = game.until(lambda j: j["dialog"] is not None and j["dialog"]["shown"], 60, 2)
    check(dialog_widget(d, "tutorial/1.png") is not None, "the tutorial opens on first play")
    for _ in range(4):
        game.tap(dialog_widget(d, "UI/button_end_continue.png"))
        d = game.dump()
    ok = dialog_widget(d, "UI/btn_OK.png")
    check(ok is not None and dialog_widget(d, "tutorial/5.png") is not None, "OK on the tutorial's last page")
    game.tap(ok)
    return game.until(lambda j: j["dialog"] is None, 60)


def scroll_to_answer(game, d):
    middle = d["surface"]["width"] / 2
    for _ in range(40):
        if pickable(d, True):
            break
        far = [o for o in d["world"]["objects"] if not o["locked"] and o["type"] == "normal" and answers(d, o)]
        check(far, "some picture answers an open objective")
        dx = min((o["x"] - middle for o in far), key=abs)
        step = max(-middle * 0.8, min(middle * 0.8, dx))
        game.drag(int(middle + step / 2), int(middle - step / 2))
        game.step(30)
        d = game.dump()
    return d


def scenario_win(game):
    d = start(game)
    before = d["player"]
    finds = 0
    while d["world"]["mode"] == "play" and finds < 60:
        d = scroll_to_answer(game, d)
        game.tap(pickable(d, True)[0])
        finds += 1
        game.step(32)
        d = game.dump()
    check(d["world"]["mode"] == "win", "the level is won by right taps (mode %s)" % d["world"]["mode"])
    check(d["world"]["found"] == finds and d["world"]["wrongTaps"] == 0, "every tap was a find")
    d = game.until(lambda j: widget(j, "_ContinueBtn") is not None, 120)
    game.step(240)
    d = game.dump()
    after = d["player"]
    check(after["level"] > before["level"] or after["exp"] >= before["exp"] + 100, "the win's experience is counted")
    check(after["coins"] > before["coins"], "the stars' coins are counted")
    check(widget(d, "_CoinLabel")["caption"] == str(after["coins"]), "the frame shows the record's coins")
    game.tap(widget(d, "_ContinueBtn"))
    after = game.dump()["player"]
    check(after["world"] == 1 and after["stage"] == before["stage"] + 1, "continue opens the next stage")


def scenario_lose(game):
    d = start(game)
    wrong = pickable(d, False)
    check(wrong, "pictures that answer nothing are on screen")
    before = d["world"]["timeLeft"]
    game.tap(wrong[0])
    d = game.dump()
    check(d["world"]["wrongTaps"] == 1 and d["world"]["timeLeft"] < before - 1, "a wrong tap costs time")
    game.drag(400, 100, steps=10)
    d = game.dump()
    check(d["world"]["camera"]["x"] > 100, "a drag scrolls the field")
    check(d["world"]["wrongTaps"] == 1 and d["world"]["found"] == 0, "a drag is no tap")
    taps = 1
    while d["world"]["mode"] == "play" and taps < 20:
        game.step(16)  # the cross lets go of its picture
        d = game.dump()
        wrong = pickable(d, False)
        if d["world"]["mode"] != "play" or not wrong:
            break
        game.tap(wrong[taps % len(wrong)])
        taps += 1
        d = game.dump()
    check(d["world"]["mode"] == "pre-lose", "the clock ran out (mode %s)" % d["world"]["mode"])
    game.command("tap 240 160")
    d = game.until(lambda j: widget(j, "_ContinueBtn") is not None, 120)
    check(d["world"]["mode"] == "lose", "a touch ends the last chance")
    check(widget(d, "_ContinueBtn")["picture"] == "store/item5.png", "the lost frame offers the restart item")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--seed", type=int, default=3)
    parser.add_argument("scenario", choices=["win", "lose"])
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as data:
        game = Game(args.cli, args.assets, data, args.seed)
        try:
            {"win": scenario_win, "lose": scenario_lose}[args.scenario](game)
            game.quit()
        except Failure as f:
            print("play_story.py %s: %s" % (args.scenario, f), file=sys.stderr)
            game.proc.kill()
            return 1
    print("play_story.py %s: ok" % args.scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
