"""Tests of the catalogue's tag rules (rules.py): python3 -m unittest in this folder."""
import unittest

import rules


def rgb(hexcode):
    return tuple(int(hexcode[i:i + 2], 16) for i in (1, 3, 5))


class ColourOfPixel(unittest.TestCase):
    def test_palette_swatches(self):
        # Colours of the pictures' own palettes, with the word a player gives them.
        cases = [
            ("#FEDEA7", None),      # cream (garlic, candle): no brown, no word at all
            ("#F3AD61", "棕色"),    # tan
            ("#F4A460", "棕色"),    # sandy brown
            ("#6D4534", "棕色"),    # dark brown
            ("#704050", "棕色"),    # maroon leather (the briefcase)
            ("#635994", "紫色"),    # the flat style's slate purple (satellite, stethoscope)
            ("#60519E", "紫色"),
            ("#503060", "黑色"),    # its darker slate stays black
            ("#301040", "黑色"),    # a very dark purple is black
            ("#3C3C3C", "黑色"),    # real dark greys are black
            ("#9B9B9B", "灰色"),
            ("#F8F8F8", "白色"),
            ("#CA0B4A", "红色"),    # crimson (chopsticks, guitar, fan)
            ("#F8312F", "红色"),
            ("#FF8A8A", "粉色"),    # salmon
            ("#FF69B4", "粉色"),    # hot pink
            ("#F0C050", "黄色"),    # golden yellow is no tan (the 3D moon, keys)
            ("#FFD53D", "黄色"),
            ("#FF822D", "橙色"),
            ("#00D26A", "绿色"),
            ("#3F5FFF", "蓝色"),
            ("#8D65C5", "紫色"),
        ]
        for hexcode, word in cases:
            with self.subTest(hexcode):
                self.assertEqual(rules.colour_of(*rgb(hexcode)), word)


class ColourTags(unittest.TestCase):
    def test_primary_needs_share_and_lead(self):
        cases = [
            ([(0.80, "红色"), (0.10, "绿色")], ("红色", [])),
            ([(0.50, "红色"), (0.35, "白色")], ("红色", ["白色"])),   # a clear lead, a large second
            ([(0.47, "黄色"), (0.46, "绿色")], (None, ["黄色", "绿色"])),   # the frog: no lead
            ([(0.44, "蓝色"), (0.20, "白色")], (None, ["蓝色"])),    # below the share
            ([(0.25, "蓝色"), (0.20, "白色")], (None, [])),
            ([], (None, [])),
        ]
        for shares, want in cases:
            with self.subTest(shares):
                self.assertEqual(rules.colour_tags(shares), want)

    def test_shares_count_pixels_without_a_word(self):
        cream, red = rgb("#FEDEA7") + (255,), rgb("#F8312F") + (255,)
        clear = (0, 0, 0, 0)
        shares = rules.colour_shares([cream] * 6 + [red] * 4 + [clear] * 10)
        self.assertEqual(shares, [(0.4, "红色")])   # the cream is 60 % of the opaque pixels


class CrossStyle(unittest.TestCase):
    def test_primary_must_be_among_the_other_styles_top_two(self):
        other = [(0.5, "棕色"), (0.3, "橙色"), (0.1, "黄色")]
        self.assertIsNone(rules.cross_style_problem("棕色", other))
        self.assertIsNone(rules.cross_style_problem("橙色", other))
        self.assertIn("黄色", rules.cross_style_problem("黄色", other))
        self.assertIsNone(rules.cross_style_problem(None, other))
        self.assertIsNotNone(rules.cross_style_problem("红色", []))


class NameConflicts(unittest.TestCase):
    english = {"苹果": "apple", "青苹果": "green_apple", "汽车": "car", "警车": "police_car",
               "浣熊": "raccoon", "熊": "bear", "话筒": "microphone", "麦克风": "microphone",
               "树": "tree", "大树": "tree", "水果": "fruit", "牛奶": "glass_of_milk", "杯子": "glass"}

    def conflicts(self, pictures):
        return rules.name_conflicts([(i, n, [n] + t, u) for i, n, t, u in pictures], self.english)

    def test_a_picture_that_fits_another_name(self):
        cases = [
            # (pictures: id, name, tags, names it does not fit), conflicts expected
            ([("P2_1", "苹果", ["水果"], []), ("P2_2", "青苹果", ["水果"], [])], 1),   # English ends alike
            ([("P2_1", "苹果", [], []), ("P2_2", "青苹果", ["苹果"], [])], 0),         # carries the name
            ([("P3_8", "汽车", [], []), ("P3_6", "警车", [], [])], 1),                 # "police car" is a car
            ([("P9_8", "浣熊", [], []), ("P9_41", "熊", [], [])], 1),                  # Chinese name ends alike
            ([("P9_8", "浣熊", [], ["熊"]), ("P9_41", "熊", [], [])], 0),              # ... but is no bear
            ([("P11_12", "话筒", [], []), ("P11_13", "麦克风", [], [])], 1),            # same English name
            ([("P10_49", "大树", [], []), ("P10_48", "松树", ["树"], [])], 1),         # a name reads like a category
            ([("P4_1", "牛奶", [], []), ("P4_20", "杯子", [], [])], 0),                # a glass of milk is milk
        ]
        for pictures, count in cases:
            with self.subTest([p[1] for p in pictures]):
                self.assertEqual(len(self.conflicts(pictures)), count, self.conflicts(pictures))


if __name__ == "__main__":
    unittest.main()
