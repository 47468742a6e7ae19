"""The level maps' paths, from the world table of the text step (the same points it writes
to data/ios/levelInfo.txt), so the maps follow the nodes whatever order the steps run in."""
import importlib.util
import os

_GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "40-text", "generate.py")


def _generator():
    spec = importlib.util.spec_from_file_location("text_generator", _GENERATOR)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


def world_points():
    """World id as the game keeps it (101 and 102 are -1 and -2) -> [(x, y, kind)] in the map's
    480 x 320 design coordinates, y up; kind 4 is a waypoint, any other a node."""
    gen = _generator()
    out = {}
    for wid, boss, weather, route, stages in gen.load("worlds").WORLDS:
        out[100 - wid if wid > 100 else wid] = gen.map_points(route, stages)
    return out
