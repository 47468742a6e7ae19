"""Names the subset face "custom", the family the game asks the text rasteriser for, so a
host that resolves fonts by family (fontconfig) finds it. Usage: rename.py FONT"""
import sys

from fontTools.ttLib import TTFont


def main(path):
    font = TTFont(path, recalcTimestamp=False)
    names = font["name"]
    for rec in list(names.names):
        if rec.nameID in (1, 3, 4, 6, 16, 17, 21, 22):
            names.removeNames(nameID=rec.nameID)
    for nid, value in ((1, "custom"), (2, "Regular"), (3, "custom-Regular"), (4, "custom"),
                       (6, "custom-Regular")):
        names.setName(value, nid, 3, 1, 0x409)
        names.setName(value, nid, 1, 0, 0)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = ["custom-Regular"]
        top = cff.topDictIndex[0]
        top.FullName = "custom"
        top.FamilyName = "custom"
    font.save(path, reorderTables=True)


if __name__ == "__main__":
    main(sys.argv[1])
