"""The level maps' paths, from the world table of the text step (the same points it writes
to data/ios/levelInfo.txt), so the maps follow the nodes whatever order the steps run in."""
import os
import runpy
import types

_GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "40-text", "generate.py")


def _generator():
    return types.SimpleNamespace(**runpy.run_path(_GENERATOR, run_name="text_generator"))


def world_points():
    """World id as the game keeps it (101 and 102 are -1 and -2) -> [(x, y, kind)] in the map's
    480 x 320 design coordinates, y up; kind 4 is a waypoint, any other a node."""
    gen = _generator()
    out = {}
    for wid, boss, weather, route, stages in gen.load("worlds").WORLDS:
        out[100 - wid if wid > 100 else wid] = gen.map_points(route, stages)
    return out
