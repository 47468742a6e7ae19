#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/ (run once; the seeds are committed)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def text(s):
    b = s.encode()
    return i32(len(b)) + b


def int_list(values):
    return i32(len(values), *values)


def payload(tutorial=1, skills=((1, 4), (3, 5)), unlocked=(2, 13), missions=((2, 40), (14, 7)), finished=3,
            worlds=(4, 3, 1), login=(100, 3)):
    out = bytes([tutorial]) + text("Ann") + i32(13, 12, 345, 6789, 3, 7, 11, 12, 13, 14) + text("device-x")
    out += i32(len(skills)) + b"".join(i32(t, l) for t, l in skills)
    out += int_list(unlocked)
    out += i32(len(missions)) + b"".join(i32(t, p) for t, p in missions) + i32(finished)
    out += int_list(worlds)
    out += i32(21, 22, 23, 24, 25, 26, 27, 2)
    out += int_list(login)
    return out


def scramble(data, key):
    out = bytearray([key])
    i = 0
    while i < len(data):
        run = 1
        while i + run < len(data) and run < 200 and data[i + run] == data[i]:
            run += 1
        out += bytes([(data[i] + key) % 256, (run + key) % 256])
        i += run
    return bytes(out)


def write(folder, name, data):
    path = os.path.join(HERE, "corpus", folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


write("save_reader", "full", scramble(payload(), 0x5a))
write("save_reader", "fresh", scramble(payload(0, (), (), (), 0, (1,), ()), 0x00))
write("save_reader", "duplicate-skills", scramble(payload(skills=((3, 2), (1, 4), (3, 5))), 0xff))
write("save_reader", "extra-world", scramble(payload(worlds=(5, 2)), 0x80))
write("save_reader", "long-name", scramble(payload().replace(text("Ann"), text("A" * 450)), 0x11))

# Type ids of the fuzz target's messages: 100 (int32, int16, byte), 99 (string, int list), 98 (empty).
write("protocol_decode", "ints", struct.pack("<H", 100) + i32(-5) + struct.pack("<h", 300) + b"\x07")
write("protocol_decode", "texts", struct.pack("<H", 99) + text("player one") + int_list((1, 2, 3)))
write("protocol_decode", "empty", struct.pack("<H", 98))
write("protocol_decode", "unregistered", struct.pack("<H", 101) + i32(1))

# receive_data: sender id, the host's length, the scene byte (bit 0 no playfield yet, bits 1-2
# the mode index 0-3 for modes 0, 1, 2, 4; bit 3 QQ; bit 4 peer 1 attacking), then one message.
def received(sender, scene, message, length=None):
    return struct.pack("<bi", sender, len(message) if length is None else length) + bytes([scene]) + message


PLAY, WON = 1 << 1, 2 << 1
write("receive_data", "find", received(1, PLAY, struct.pack("<H", 100) + i32(4)))
write("receive_data", "info-waiting", received(2, 1 | PLAY, struct.pack("<H", 99) + text("Bob") + i32(5, 9)))
write("receive_data", "win", received(1, PLAY, struct.pack("<HB", 101, 1) + i32(0)))
write("receive_data", "lose", received(2, PLAY, struct.pack("<HB", 101, 0) + i32(1)))
write("receive_data", "bomb", received(1, PLAY, struct.pack("<HBH", 102, 1, 30)))
write("receive_data", "restart", received(1, WON, struct.pack("<H", 98)))
write("receive_data", "long-length", received(1, PLAY, struct.pack("<H", 100) + i32(4), 1 << 30))

# online_world: the scene byte (bit 0 QQ, bit 1 still counting down, bits 2-3 peers announced
# first), then records of sender id, length and array.
def record(sender, message):
    return struct.pack("<bB", sender, len(message)) + message


THREE_PEERS = 3 << 2
write("online_world", "finds-and-bombs", bytes([THREE_PEERS]) + record(1, struct.pack("<H", 100) + i32(8)) +
      record(2, struct.pack("<HBH", 102, 0, 30)) + record(3, struct.pack("<HBH", 102, 1, 72)) +
      record(2, struct.pack("<H", 100) + i32(7)))
write("online_world", "peers-run-out", bytes([THREE_PEERS]) + record(1, struct.pack("<HB", 101, 0) + i32(0)) +
      record(2, struct.pack("<HB", 101, 0) + i32(1)) + record(3, struct.pack("<HB", 101, 0) + i32(2)) +
      record(1, struct.pack("<H", 98)))
write("online_world", "peer-wins", bytes([1 << 2]) + record(1, struct.pack("<HB", 101, 1) + i32(0)) +
      record(1, struct.pack("<H", 98)))
write("online_world", "late-joiner", bytes([2]) + record(4, struct.pack("<H", 99) + text("Zoë") + i32(30, 9)) +
      record(4, struct.pack("<HBH", 102, 1, 30)))
write("online_world", "qq", bytes([1 | 1 << 2]) + record(1, struct.pack("<H", 100) + i32(3)))

# snapshot_reader: the fuzz target checks against a story level of world 1, stage 3 on a
# 24 x 12 grid with a catalogue of 600 pictures.
def f32(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def snapshot(objects, objectives, mode=1, trailer=True, finished=0):
    out = i32(len(objects))
    for cell, w, h, cx, cy, width, height, rot, mirror, index in objects:
        out += i32(cell, w, h) + f32(cx, cy, width, height, rot) + bytes([mirror]) + i32(index)
    out += f32(73.5) + i32(1, 3, 7, 4) + f32(12.25) + i32(2) + i32(3)
    for tag, count in objectives:
        out += text(tag) + i32(count)
    out += i32(mode)
    if trailer:
        out += struct.pack("<I", 0x52545653) + i32(0, 1, 3, 24, 12, 600, finished)
    return out


PIECES = [(0, 2, 2, 20.5, 19.0, 38.0, 38.0, 12.5, 0, 7), (2, 3, 2, 50.0, 21.0, 60.0, 40.0, 93.0, 1, 150),
          (50, 2, 3, 41.0, 89.0, 40.0, 60.0, -170.0, 0, 599)]
GOALS = [("apple", 2), ("", -1), ("food", 1)]
write("snapshot_reader", "play", scramble(snapshot(PIECES, GOALS), 0x21))
write("snapshot_reader", "older-form", scramble(snapshot(PIECES, GOALS, trailer=False), 0x00))
write("snapshot_reader", "won", scramble(snapshot(PIECES[:1], [("", -1)] * 3, mode=2, finished=1), 0x9c))
write("snapshot_reader", "empty-field", scramble(snapshot([], GOALS, mode=3), 0xfe))
