"""Prints every character the game can draw with its text face, one line of text:
printable ASCII, the common Chinese punctuation, and each character found in the pack's
text files (catalogues, translation tables, atlas and level descriptions), in the locale
fragments of the text steps, and in the game's source files (texts written in code).
Usage: charset.py ASSETS_DIR [MORE_DIRS...]"""
import os
import sys

TEXT_EXT = (".txt", ".locale", ".xml", ".json", ".csv")
CODE_EXT = (".cpp", ".h")
BASE = "".join(chr(c) for c in range(0x20, 0x7F)) + \
    "，。、！？：；“”‘’（）《》〈〉【】「」『』…—～·￥．％＋－＝０１２３４５６７８９" + "\u3000"


def chars_of(path):
    try:
        with open(path, encoding="utf-8", errors="ignore") as f:
            return set(f.read())
    except OSError:
        return set()


def main(dirs):
    found = set(BASE)
    for d in dirs:
        for root, _, files in os.walk(d):
            for name in files:
                if name.endswith(TEXT_EXT) or name.endswith(CODE_EXT):
                    found |= chars_of(os.path.join(root, name))
    keep = sorted(c for c in found if c >= " " and c not in "\x7f\ufeff")
    sys.stdout.write("".join(keep))


if __name__ == "__main__":
    main(sys.argv[1:])
