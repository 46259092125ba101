#!/usr/bin/env python3
"""Writes the first version of every level map to assets/levels/<MapName>.tmj.

The .tmj files are the source of truth once written: a designer opens them in
Tiled and edits them there. Run this only to start over from these layouts
(it overwrites the files). Coordinates below are in tiles with Tiled's axes
(x to the right, y down); a tile is 32 px and one world unit.

    tools/make-level-maps.py [output folder]
"""
import json
import pathlib
import sys

TILE = 32
LAYER_COLOURS = {
    "Walls": "#ff5a5a5a",
    "EnemyPoints": "#ffd03030",
    "BoxPoints": "#ffd0a020",
    "OriginalPoints": "#ff30a040",
    "OriginalPointer": "#ff108030",
    "LeavePoints": "#ff3070e0",
    "VedioPoints": "#ffe060e0",
    "SchoolObjects": "#ffa06030",
    "SchoolShops": "#ffe0c020",
    "SchoolExits": "#ff20c0c0",
}

# The school objects a classroom is furnished with: HP (player bullets of raw
# damage 30 take 528 a hit) and the silver coins each pays when destroyed.
SCHOOL_KINDS = {
    "课桌": (1000, 10),
    "椅子": (500, 5),
    "黑板": (3000, 40),
    "讲台": (2000, 25),
    "储物柜": (1500, 20),
    "书架": (2000, 25),
    "电脑": (800, 15),
    "实验台": (2500, 30),
    "饮水机": (600, 8),
    "盆栽": (300, 3),
}


class LevelMap:
    def __init__(self, name, width, height, map_type, version, enemy_ins_num, full_score=None):
        self.name, self.width, self.height = name, width, height
        self.properties = [
            {"name": "enemyInsNum", "type": "int", "value": enemy_ins_num},
            {"name": "thisMapType", "propertytype": "MapType", "type": "string", "value": map_type},
            {"name": "thisVersion", "propertytype": "LevelVersion", "type": "string", "value": version},
        ]
        if full_score is not None:
            self.properties.insert(1, {"name": "fullScore", "type": "int", "value": full_score})
        self.walls, self.enemies, self.boxes, self.starts, self.leaves = [], [], [], [], []
        self.escorts = []
        self.preset, self.school, self.shops, self.exits = None, [], [], []
        self.boundary()

    # ---- building blocks (tiles) ----
    def wall(self, x, y, w, h):
        self.walls.append((x, y, w, h))

    def boundary(self):
        w, h = self.width, self.height
        for rect in ((0, 0, w, 1), (0, h - 1, w, 1), (0, 1, 1, h - 2), (w - 1, 1, 1, h - 2)):
            self.wall(*rect)

    def hline(self, y, x0, x1, gaps=()):
        """A wall one tile thick along row y from x0 to x1, open at the (start, length) gaps."""
        self.line(x0, x1, gaps, lambda a, b: self.wall(a, y, b - a, 1))

    def vline(self, x, y0, y1, gaps=()):
        self.line(y0, y1, gaps, lambda a, b: self.wall(x, a, 1, b - a))

    @staticmethod
    def line(start, end, gaps, emit):
        cursor = start
        for gap_start, length in sorted(gaps):
            if gap_start > cursor:
                emit(cursor, gap_start)
            cursor = gap_start + length
        if end > cursor:
            emit(cursor, end)

    def room(self, x, y, w, h, n=(), s=(), e=(), west=()):
        """A building's outline; doors are (offset from the corner, length) per side."""
        self.hline(y, x, x + w, [(x + o, l) for o, l in n])
        self.hline(y + h - 1, x, x + w, [(x + o, l) for o, l in s])
        self.vline(x, y + 1, y + h - 1, [(y + o, l) for o, l in west])
        self.vline(x + w - 1, y + 1, y + h - 1, [(y + o, l) for o, l in e])

    def mirrored(self, rects):
        """Places each rect and its mirror images across the map's middle lines."""
        for x, y, w, h in rects:
            mx, my = self.width - x - w, self.height - y - h
            for rect in sorted({(x, y, w, h), (mx, y, w, h), (x, my, w, h), (mx, my, w, h)}):
                self.wall(*rect)

    # Points are given by the tile they stand in and placed at its centre.
    def enemy(self, *cells):
        self.enemies += cells

    def box(self, *cells):
        self.boxes += cells

    def start(self, *cells):
        self.starts += cells

    def leave(self, x, y, w, h):
        """An extraction area; its progress display goes just above it."""
        self.leaves.append((x, y, w, h))

    def escort(self, *cells):
        """Where a rogue map's escort pickups appear."""
        self.escorts += cells

    def preset_start(self, x, y):
        """The start point used when there are no start points (classrooms); a tile, like the points."""
        self.preset = (x, y)

    def furnish(self, kind, x, y, w, h):
        """A destructible school object of one of SCHOOL_KINDS."""
        self.school.append((kind, x, y, w, h))

    def shop(self, x, y, w, h):
        self.shops.append((x, y, w, h))

    def exit(self, x, y, w, h):
        self.exits.append((x, y, w, h))

    # ---- Tiled JSON ----
    def tmj(self):
        self.next_id = 1
        layers = [self.layer("Walls", [self.rect(*r) for r in self.walls])]
        for name, prefix, cells in (("OriginalPoints", "OriginalPoint", self.starts),
                                    ("EnemyPoints", "EnemyPoint", self.enemies),
                                    ("BoxPoints", "BoxPoint", self.boxes)):
            if cells:
                layers.append(self.layer(name, self.points(prefix, cells)))
        if self.preset:
            layers.append(self.layer("OriginalPointer", self.points("OriginalPointer", [self.preset])))
        if self.leaves:
            layers.append(self.layer("LeavePoints", self.leave_objects()))
        if self.escorts:
            layers.append(self.layer("VedioPoints", self.points("VedioPoint", self.escorts)))
        if self.school:
            layers.append(self.layer("SchoolObjects", [self.school_object(*o) for o in self.school]))
        for name, areas in (("SchoolShops", self.shops), ("SchoolExits", self.exits)):
            if areas:
                layers.append(self.layer(name, [self.rect(*a, name=f"{name[6:-1]}{i}") for i, a in enumerate(areas, 1)]))
        for i, layer in enumerate(layers, 1):
            layer["id"] = i
        return {
            "compressionlevel": -1,
            "width": self.width,
            "height": self.height,
            "infinite": False,
            "layers": layers,
            "nextlayerid": len(layers) + 1,
            "nextobjectid": self.next_id,
            "orientation": "orthogonal",
            "properties": sorted(self.properties, key=lambda p: p["name"]),
            "renderorder": "right-down",
            "tiledversion": "1.10.2",
            "tileheight": TILE,
            "tilesets": [],
            "tilewidth": TILE,
            "type": "map",
            "version": "1.10",
        }

    def take_id(self):
        self.next_id += 1
        return self.next_id - 1

    def layer(self, name, objects):
        return {"color": LAYER_COLOURS[name], "draworder": "topdown", "name": name, "objects": objects,
                "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0}

    def rect(self, x, y, w, h, name=""):
        return {"height": h * TILE, "id": self.take_id(), "name": name, "rotation": 0, "type": "",
                "visible": True, "width": w * TILE, "x": x * TILE, "y": y * TILE}

    def point(self, x, y, name):
        return {"height": 0, "id": self.take_id(), "name": name, "point": True, "rotation": 0, "type": "",
                "visible": True, "width": 0, "x": x * TILE, "y": y * TILE}

    def school_object(self, kind, x, y, w, h):
        hp, reward = SCHOOL_KINDS[kind]
        obj = self.rect(x, y, w, h, kind)
        obj["properties"] = [{"name": "maxHp", "type": "int", "value": hp},
                             {"name": "rewardNum", "type": "int", "value": reward}]
        return obj

    def points(self, prefix, cells):
        return [self.point(cx + 0.5, cy + 0.5, f"{prefix}{i}") for i, (cx, cy) in enumerate(cells, 1)]

    def leave_objects(self):
        objects = []
        for i, (x, y, w, h) in enumerate(self.leaves, 1):
            area = self.rect(x, y, w, h, f"LeavePoint{i}")
            progress = self.point(x + w / 2, max(y - 0.75, 0.5), f"Progress{i}")
            area["properties"] = [{"name": "progress", "type": "object", "value": progress["id"]}]
            objects += [area, progress]
        return objects


def frontier():
    m = LevelMap("Frontier", 64, 40, "DarkZone", "Version1", 8)
    m.vline(16, 1, 39, [(10, 4), (26, 4)])                       # our trench line
    m.vline(46, 1, 39, [(7, 4), (19, 4), (30, 4)])               # their trench line
    for r in ((19, 6, 1, 3), (19, 18, 1, 4), (19, 32, 1, 3),     # sandbags in front of ours
              (23, 9, 2, 2), (23, 29, 2, 2), (27, 3, 4, 1), (27, 36, 4, 1),
              (32, 10, 1, 6), (32, 24, 1, 6), (31, 19, 3, 2),    # the ruin in no man's land
              (36, 5, 2, 2), (36, 33, 2, 2), (39, 14, 3, 1), (39, 25, 3, 1), (42, 19, 1, 2),
              (6, 8, 3, 1), (6, 31, 3, 1), (10, 18, 1, 4), (54, 5, 3, 1), (54, 34, 3, 1)):
        m.wall(*r)
    m.room(52, 14, 7, 12, west=[(4, 4)])                         # their command post
    m.start((4, 12), (4, 20), (4, 28), (8, 15), (8, 25))
    m.enemy((22, 6), (22, 21), (22, 34), (26, 12), (26, 27), (30, 6), (30, 33), (35, 20),
            (38, 10), (38, 29), (43, 16), (43, 23), (50, 8), (50, 31), (55, 20))
    m.box((3, 3), (3, 36), (12, 5), (12, 34), (21, 14), (21, 25), (33, 2), (33, 37),
          (44, 5), (44, 35), (56, 16), (56, 23), (61, 11), (61, 28))
    m.leave(58, 2, 4, 4)
    m.leave(58, 34, 4, 4)
    m.leave(53, 18, 3, 4)
    return m


def arena():
    m = LevelMap("Arena", 48, 48, "DarkZone", "Version1", 6)
    m.mirrored([(1, 1, 7, 2), (1, 3, 4, 2), (1, 5, 2, 3), (9, 9, 2, 2)])   # rounded corners
    m.hline(12, 12, 36, [(22, 4)])                                         # the inner ring, a gate a side
    m.hline(35, 12, 36, [(22, 4)])
    m.vline(12, 13, 35, [(22, 4)])
    m.vline(35, 13, 35, [(22, 4)])
    m.mirrored([(18, 18, 3, 3)])                                           # pillars round the centre
    for r in ((22, 5, 4, 1), (22, 42, 4, 1), (5, 22, 1, 4), (42, 22, 1, 4)):
        m.wall(*r)                                                         # cover before the gates
    m.start((18, 44), (30, 44), (24, 45))
    m.enemy((19, 24), (15, 15), (32, 15), (15, 32), (32, 32), (24, 17), (24, 30),
            (16, 6), (8, 17), (39, 24), (9, 14), (38, 14))
    m.box((22, 28), (25, 19), (16, 24), (32, 24), (24, 14), (24, 33), (12, 39), (35, 39),
          (12, 8), (35, 8), (3, 24), (44, 24))
    m.leave(22, 22, 4, 4)
    m.leave(21, 7, 6, 3)
    m.leave(7, 21, 3, 6)
    return m


def forbidden_zone():
    m = LevelMap("ForbiddenZone", 72, 44, "DarkZone", "Version1", 8)
    m.hline(9, 1, 71, [(14, 3), (40, 3), (62, 3)])                 # ice walls between the corridors
    m.hline(18, 1, 71, [(6, 3), (28, 3), (52, 3)])
    m.hline(26, 1, 71, [(18, 3), (44, 3), (64, 3)])
    m.hline(35, 1, 71, [(8, 3), (32, 3), (56, 3)])
    for r in ((24, 1, 1, 4), (50, 5, 1, 4),                         # icicles narrowing them
              (20, 10, 1, 4), (36, 14, 1, 4), (60, 10, 1, 4),
              (12, 19, 1, 3), (34, 23, 1, 3), (56, 19, 1, 4),
              (22, 27, 1, 4), (46, 31, 1, 4), (66, 27, 1, 4),
              (28, 36, 1, 4), (48, 39, 1, 4)):
        m.wall(*r)
    m.start((3, 38), (3, 41), (7, 39))
    m.enemy((20, 40), (40, 40), (62, 40), (16, 31), (40, 29), (60, 31), (10, 22), (28, 22),
            (50, 22), (68, 22), (12, 14), (44, 12), (66, 14), (30, 4), (56, 4))
    m.box((2, 2), (36, 2), (69, 6), (3, 12), (32, 16), (69, 11), (3, 24), (40, 20), (62, 24),
          (14, 28), (52, 33), (20, 37), (46, 41), (69, 41))
    m.leave(65, 2, 4, 4)
    m.leave(67, 20, 3, 4)
    m.leave(65, 38, 4, 4)
    return m


def old_zone():
    m = LevelMap("OldZone", 60, 48, "DarkZone", "Version2", 10)
    m.room(4, 4, 10, 8, s=[(4, 3)], e=[(3, 2)])                     # houses of the old block
    m.room(17, 3, 8, 12, s=[(2, 3)], west=[(7, 2)])
    m.room(35, 4, 12, 7, s=[(5, 3)], n=[(8, 2)])
    m.room(50, 3, 7, 14, west=[(4, 3)], s=[(2, 3)])
    m.room(4, 30, 9, 12, n=[(3, 3)], e=[(6, 2)])
    m.room(16, 31, 9, 10, n=[(2, 3)], e=[(4, 2)])
    m.room(35, 30, 8, 13, n=[(3, 2)], west=[(7, 3)])
    m.room(46, 31, 11, 9, n=[(4, 3)], west=[(2, 2)])
    for r in ((27, 15, 2, 1), (14, 23, 1, 2), (42, 22, 2, 1), (31, 36, 1, 2), (52, 24, 1, 2),
              (22, 19, 3, 1), (36, 26, 3, 1)):                      # rubble in the streets
        m.wall(*r)
    m.start((2, 22), (2, 25), (4, 23))
    m.enemy((8, 7), (21, 8), (40, 7), (53, 9), (8, 36), (20, 35), (38, 36), (51, 35), (30, 10), (45, 24))
    m.box((11, 9), (19, 12), (22, 5), (37, 8), (44, 6), (54, 14), (6, 39), (22, 38), (40, 40),
          (54, 37), (30, 30), (16, 24))
    m.leave(28, 1, 4, 3)
    m.leave(55, 22, 3, 4)
    m.leave(28, 44, 4, 3)
    return m


def fog_island():
    m = LevelMap("FogIsland", 64, 52, "DarkZone", "Version2", 12)
    for r in ((1, 1, 20, 4), (21, 1, 14, 2), (35, 1, 12, 5), (47, 1, 15, 3),       # the sea round the island
              (1, 47, 14, 4), (15, 49, 18, 2), (33, 46, 10, 5), (43, 48, 20, 3),
              (1, 5, 3, 10), (1, 15, 5, 8), (1, 23, 2, 12), (1, 35, 4, 12),
              (60, 4, 3, 12), (58, 16, 5, 6), (61, 22, 2, 14), (59, 36, 4, 12),
              (27, 23, 8, 5)):                                                    # and the lagoon
        m.wall(*r)
    for r in ((12, 10, 2, 2), (20, 8, 1, 3), (28, 9, 3, 1), (44, 9, 2, 2), (52, 12, 1, 2),   # rocks and trees
              (10, 20, 1, 3), (18, 17, 2, 1), (40, 18, 3, 1), (50, 24, 2, 2), (20, 28, 2, 2),
              (14, 34, 3, 1), (26, 36, 1, 3), (38, 32, 2, 2), (46, 38, 3, 1), (54, 30, 1, 3),
              (22, 42, 2, 1), (36, 41, 1, 2), (8, 28, 2, 1), (32, 14, 1, 2), (46, 28, 1, 2)):
        m.wall(*r)
    m.start((8, 43), (11, 41), (7, 39))
    m.enemy((16, 13), (26, 6), (40, 8), (54, 8), (30, 18), (46, 20), (14, 25), (55, 28),
            (36, 30), (28, 40), (48, 42), (22, 22))
    m.box((8, 17), (24, 12), (37, 12), (56, 17), (16, 30), (42, 26), (25, 31), (51, 33), (32, 44),
          (40, 36), (20, 45), (56, 44))
    m.leave(8, 6, 4, 3)
    m.leave(52, 5, 4, 3)
    m.leave(54, 24, 4, 4)
    return m


def cold_zone():
    m = LevelMap("ColdZone", 70, 50, "DarkZone", "Version2", 12)
    m.hline(12, 16, 54, [(33, 4)])                                  # the base's fence, four gates
    m.hline(37, 16, 54, [(33, 4)])
    m.vline(16, 13, 37, [(23, 4)])
    m.vline(53, 13, 37, [(23, 4)])
    m.room(20, 15, 10, 8, s=[(4, 3)])                               # hangars, barracks, depot
    m.room(40, 15, 10, 8, s=[(3, 3)])
    m.room(20, 28, 8, 6, n=[(3, 2)], e=[(2, 2)])
    m.room(42, 28, 8, 6, n=[(3, 2)], west=[(2, 2)])
    m.wall(33, 22, 4, 4)                                            # the radar tower
    for r in ((6, 6, 2, 2), (62, 6, 2, 2), (6, 42, 2, 2), (62, 42, 2, 2), (10, 17, 2, 1),
              (10, 32, 2, 1), (28, 5, 3, 1), (40, 44, 3, 1), (59, 24, 1, 3), (40, 5, 1, 2),
              (26, 43, 1, 2), (58, 14, 2, 1), (58, 35, 2, 1)):     # crates and ice in the snow
        m.wall(*r)
    m.start((3, 23), (3, 27), (5, 25))
    m.enemy((24, 18), (45, 18), (23, 31), (46, 31), (34, 16), (34, 33), (38, 24), (20, 25),
            (50, 25), (34, 7), (34, 43), (62, 25))
    m.box((27, 17), (47, 20), (25, 31), (45, 31), (18, 14), (51, 35), (30, 25), (12, 6),
          (57, 6), (12, 43), (57, 43), (44, 7), (24, 45), (64, 17))
    m.leave(64, 2, 4, 4)
    m.leave(64, 44, 4, 4)
    m.leave(2, 2, 4, 4)
    return m


def desert():
    m = LevelMap("Desert", 80, 60, "DarkZone", "Version2", 14)
    shapes = (
        ((0, 0, 3, 2), (3, 1, 2, 3), (-1, 3, 2, 2)),
        ((0, 0, 2, 3), (2, 2, 3, 1), (1, -2, 2, 1), (-2, 1, 1, 2)),
        ((0, 0, 4, 1), (1, 1, 2, 2), (-1, 3, 2, 1)),
    )
    clusters = ((15, 12, 0), (40, 10, 1), (65, 14, 2), (22, 32, 1), (52, 30, 0), (12, 48, 2),
                (40, 48, 0), (68, 46, 1))
    for cx, cy, shape in clusters:                                  # rock clusters among the dunes
        for x, y, w, h in shapes[shape]:
            m.wall(cx + x, cy + y, w, h)
    for r in ((30, 22, 1, 2), (60, 22, 2, 1), (28, 40, 2, 1), (56, 40, 1, 2), (6, 20, 1, 1), (74, 30, 1, 1)):
        m.wall(*r)                                                  # lone boulders
    m.start((4, 30), (4, 26), (6, 34))
    m.enemy((18, 10), (38, 14), (44, 8), (64, 11), (70, 18), (26, 30), (20, 36), (50, 27),
            (58, 35), (16, 46), (36, 52), (45, 47), (66, 50), (72, 42))
    m.box((12, 16), (18, 17), (43, 14), (62, 18), (70, 14), (21, 30), (28, 36), (55, 28),
          (49, 33), (11, 45), (15, 52), (43, 53), (71, 50), (65, 43))
    m.leave(74, 2, 4, 4)
    m.leave(74, 54, 4, 4)
    m.leave(38, 2, 4, 3)
    m.leave(38, 55, 4, 3)
    return m


def chicken_zone():
    m = LevelMap("ChickenZone", 44, 34, "ChickenZone", "Version1", 5, full_score=10)
    m.mirrored([(6, 6, 4, 1), (6, 7, 1, 3), (14, 3, 1, 5), (16, 12, 3, 1), (11, 14, 2, 2)])
    m.wall(20, 15, 4, 4)                                            # the centre block
    m.start((3, 13), (3, 20), (6, 16))
    m.enemy((40, 13), (40, 20), (37, 16), (31, 6), (31, 27), (36, 4), (36, 29), (26, 10),
            (26, 23), (34, 16), (22, 3), (22, 30))
    m.box((10, 3), (33, 3), (10, 30), (33, 30), (3, 3), (40, 3), (3, 30), (40, 30), (22, 11),
          (22, 22), (16, 16), (27, 16))
    return m


def rouge_map1():
    """The first wave: a yard of stacked freight, the squad starting in the open west."""
    m = LevelMap("RougeMap1", 56, 40, "RougeZone", "Version1", 6)
    for r in ((14, 5, 6, 2), (14, 33, 6, 2), (20, 14, 2, 4), (20, 22, 2, 4), (28, 8, 2, 8), (28, 24, 2, 8),
              (34, 18, 6, 4), (42, 6, 4, 2), (42, 32, 4, 2), (46, 14, 2, 4), (46, 22, 2, 4)):
        m.wall(*r)
    m.start((4, 16), (4, 20), (4, 24))
    m.enemy((16, 10), (16, 29), (24, 19), (25, 4), (25, 35), (32, 13), (32, 27), (38, 10), (38, 29),
            (44, 19), (50, 9), (50, 30))
    m.box((2, 2), (2, 37), (10, 8), (10, 31), (18, 19), (23, 10), (23, 29), (31, 19), (36, 3), (36, 36),
          (49, 19), (53, 19))
    m.escort((8, 12), (8, 28))
    m.leave(50, 2, 4, 4)
    m.leave(50, 34, 4, 4)
    return m


def rouge_map2():
    """The later waves alternate with this one: four ruined houses round a collapsed hall."""
    m = LevelMap("RougeMap2", 60, 44, "RougeZone", "Version1", 7)
    m.room(14, 6, 10, 8, s=[(4, 3)])
    m.room(14, 30, 10, 8, n=[(4, 3)])
    m.room(36, 6, 10, 8, s=[(4, 3)])
    m.room(36, 30, 10, 8, n=[(4, 3)])
    for r in ((28, 18, 4, 8), (40, 20, 2, 4), (8, 6, 2, 2), (8, 36, 2, 2), (50, 16, 2, 2), (50, 26, 2, 2)):
        m.wall(*r)
    m.start((4, 18), (4, 22), (4, 26))
    m.enemy((18, 9), (18, 33), (40, 9), (40, 33), (26, 14), (26, 29), (34, 14), (34, 29), (46, 21),
            (54, 10), (54, 33), (22, 21))
    m.box((2, 2), (2, 41), (20, 10), (20, 34), (42, 10), (42, 34), (30, 15), (30, 28), (44, 25), (56, 21),
          (11, 3), (11, 40))
    m.escort((9, 13), (9, 31))
    m.leave(54, 2, 4, 4)
    m.leave(54, 38, 4, 4)
    return m


def classroom(name, width, height):
    return LevelMap(name, width, height, "SchoolZone", "Version1", 0)


def school_map1():
    """A classroom: blackboard and podium at the front, five columns of desks with chairs, lockers
    along the west wall, the tuck shop and the door on the east side."""
    m = classroom("SchoolMap1", 36, 26)
    m.furnish("黑板", 12, 1, 12, 1)
    m.furnish("讲台", 16, 4, 4, 2)
    for y in (8, 12, 16, 20):
        for x in (4, 9, 14, 19, 24):
            m.furnish("课桌", x, y, 2, 1)
            m.furnish("椅子", x + 0.6, y + 1.1, 0.8, 0.8)
    for y in (8, 12, 16):
        m.furnish("储物柜", 1, y, 1, 2)
    m.furnish("盆栽", 1, 1, 1, 1)
    m.furnish("盆栽", 34, 1, 1, 1)
    m.furnish("饮水机", 33, 8, 1, 1)
    m.shop(30, 12, 4, 3)
    m.exit(31, 21, 3, 3)
    m.preset_start(3, 23)
    return m


def school_map2():
    """The computer room: bookshelves on the north wall, three rows of computers with chairs, lab
    benches at the back, the shop counter and the door on the east side."""
    m = classroom("SchoolMap2", 40, 28)
    m.furnish("黑板", 15, 1, 10, 1)
    m.furnish("讲台", 18, 3, 4, 2)
    for x in (2, 8, 28, 34):
        m.furnish("书架", x, 1, 4, 1)
    for y in (8, 13, 18):
        for x in (4, 11, 18, 25):
            m.furnish("电脑", x, y, 2, 1)
            m.furnish("椅子", x + 0.6, y + 1.1, 0.8, 0.8)
    m.furnish("实验台", 6, 22, 6, 1)
    m.furnish("实验台", 16, 22, 6, 1)
    for y in (8, 14):
        m.furnish("书架", 37, y, 1, 4)
    m.furnish("饮水机", 38, 20, 1, 1)
    m.furnish("盆栽", 1, 1, 1, 1)
    m.furnish("盆栽", 38, 1, 1, 1)
    m.shop(31, 10, 4, 3)
    m.exit(34, 23, 3, 3)
    m.preset_start(2, 25)
    return m


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "assets/levels")
    out.mkdir(parents=True, exist_ok=True)
    for make in (frontier, arena, forbidden_zone, old_zone, fog_island, cold_zone, desert, chicken_zone,
                 rouge_map1, rouge_map2, school_map1, school_map2):
        m = make()
        (out / f"{m.name}.tmj").write_text(json.dumps(m.tmj(), indent=1, ensure_ascii=False, sort_keys=True) + "\n")
        print(f"{m.name}.tmj: {m.width} x {m.height}, {len(m.walls)} walls, {len(m.enemies)} enemy, "
              f"{len(m.boxes)} box, {len(m.starts)} start, {len(m.leaves)} extraction points, {len(m.escorts)} escort, "
              f"{len(m.school)} school objects")


if __name__ == "__main__":
    main()
