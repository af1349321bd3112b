#!/usr/bin/env python3
"""Writes the game's design tables and texts under resources/.

Every number comes from the small curves and lists near the top of this file, so a
balance change is made here and the tables are written again:

    python3 tools/gen_tables.py            # writes into resources/
    python3 tools/gen_tables.py --out DIR  # writes the same files under DIR

The output is deterministic: the same script always writes the same bytes (no clock,
no randomness, sorted JSON keys where order does not matter, LF line ends, UTF-8).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_texts  # noqa: E402  (localisation texts, kept in their own file)

# ---------------------------------------------------------------------------
# Shared names (the enumeration members the tables are written with)
# ---------------------------------------------------------------------------
STAGES = ["Forest", "Beach", "Mountains", "Snow", "Swamp", "Desert"]
COLOURS = ["Red", "Yellow", "Blue", "Purple", "Green"]
CLASSES = ["Royal", "Pirate", "Samurai", "Winter", "Undead", "Nomad"]
TIERS = ["Stock", "Common", "Rare", "Epic", "Legendary"]
KINDS = ["Blob", "Mushroom", "Snake", "Bee", "Spider",
         "Crab", "Shell", "Fish", "Turtle", "Octopus",
         "Rat", "Sheep", "Monkey", "Ox", "Dragon",
         "Owl", "Ermine", "Penguin", "Hare", "Reindeer",
         "Snail", "Butterfly", "Croc", "Frog", "Bat",
         "Stego", "Tricera", "Ptero", "Brach", "Raptor"]
ARENA_KINDS = ["ArenaCat", "ArenaBird", "ArenaBear", "ArenaDuck", "ArenaUnicorn"]
ARENA_BOSSES = ["ArenaBoss_Dog", "ArenaBoss_Fox", "ArenaBoss_Fish", "ArenaBoss_Rhino", "ArenaBoss_Dragon"]


def enemy_names():
    names = []
    for k in KINDS:
        names += [k, k + "2", k + "3"]
    names += ["Boss_" + k for k in KINDS]
    for a in ARENA_KINDS:
        names += [a, a + "2", a + "3"]
    names += ARENA_BOSSES
    return names  # 0..139


ENEMY_NAMES = enemy_names()

LIGHT_TOKENS = ["Warrior", "Ninja", "BlackBeard", "Mage", "Mouse", "PirateGirl", "Elf", "Pig",
                "DarkMage", "Fox", "Tiger", "Snowman", "Frog", "Bunny", "Genie", "Wolf", "Kitty",
                "Parrot", "Santa", "Bear"]                                   # 0..19
LIGHT_TOKENS2 = ["Devil", "Sylvannas", "Skeleton", "SkullMage", "Vampire", "Slash", "Pharaoh",
                 "SandMage", "Merchant", "Lizard", "Knight", "Rhino", "Insect", "Yeti",
                 "BoneDragon", "Azir"]                                       # 43..58
DARK_TOKENS = ["Samurai", "Rat", "Panda", "Owl", "Walrus", "Monkey", "Gargoyle", "Troll", "Akuma",
               "Jackal", "Bat", "BoneArcher", "Mummy", "BlueDragon", "Scarecrow", "King",
               "SnowQueen", "GhostPirate", "DogKnight", "FireSpirit", "WitchDoctor", "Shark",
               "Dhalsim", "Penguin", "Golem"]                                # 63..87
INGREDIENTS = ["ingredient_00_Basil", "ingredient_00_Chili", "ingredient_00_Cinnamon",
               "ingredient_00_Garlic", "ingredient_01_Nutmeg", "ingredient_00_Sage",
               "ingredient_01_Lime", "ingredient_01_Lemon", "ingredient_01_Ginger",
               "ingredient_01_Lemongrass", "ingredient_02_Onion", "ingredient_02_Coriander",
               "ingredient_02_Goji", "ingredient_02_Salt", "ingredient_02_Vanilla",
               "ingredient_03_Cocoa", "ingredient_03_Star", "ingredient_03_Pepper",
               "ingredient_03_Saffron", "ingredient_03_Cloves"]              # 20..39
INGREDIENTS2 = ["ingredient_04_Wasabi", "ingredient_04_Greenchilli", "ingredient_04_Cloudberry",
                "ingredient_04_Curry"]                                       # 59..62
GEMSTONES = ["gemstone_00_emerald", "gemstone_00_aquamarine", "gemstone_00_tigerseye",
             "gemstone_00_diamond", "gemstone_00_opal", "gemstone_01_amethyst",
             "gemstone_01_amber", "gemstone_01_moonstone", "gemstone_01_ruby",
             "gemstone_01_malachite", "gemstone_02_onyx", "gemstone_02_ametrine",
             "gemstone_02_rosequartz", "gemstone_02_pearl", "gemstone_02_turquoise"]  # 88..102


def level_drops():
    d = {}
    for i, n in enumerate(LIGHT_TOKENS):
        d[i] = "token_" + n
    for i, n in enumerate(INGREDIENTS):
        d[20 + i] = n
    d[40], d[41], d[42] = "gold_2x", "xp_2x", "None"
    for i, n in enumerate(LIGHT_TOKENS2):
        d[43 + i] = "token_" + n
    for i, n in enumerate(INGREDIENTS2):
        d[59 + i] = n
    for i, n in enumerate(DARK_TOKENS):
        d[63 + i] = "token_DARK_" + n
    for i, n in enumerate(GEMSTONES):
        d[88 + i] = n
    d[103], d[104], d[105], d[106], d[107] = "spriter_00_rain", "gold_4x", "xp_4x", "gold_6x", "xp_6x"
    return d


DROPS = level_drops()
DROP_VALUE = {v: k for k, v in DROPS.items()}
# Ingredients in the stall table's column order (20..39, then 59..62).
ING_COLUMNS = INGREDIENTS + INGREDIENTS2


def ingredient_tier(name):
    return int(name.split("_")[1])


def evo_name(value):
    return "Evo_%s_%02d" % (COLOURS[value % 5], value // 5)


ITEM_TYPES = ["Token", "Gold", "Gems", "XP", "Bubble", "Spice", "Figurine", "Key", "Energy",
              "ArenaCoins", "ArenaChest", "Evo", "Bundle", "Material", "DarkGold", "DarkKey",
              "None", "GemKey", "SuperGemKey", "DarkGemKey", "DarkSuperGemKey", "RMB", "SpriterRain"]
ALL_BUNDLES = ["Starter", "Chest0", "Chest1", "Chest2", "Chest3", "Fig0", "Fig1", "Fig2", "Fig3",
               "Starter_Dark", "Chest_Dark0", "Chest_Dark1", "Chest_Dark2", "Chest_Dark3",
               "Fig_Dark0", "Fig_Dark1", "Fig_Dark2", "Fig_Dark3"]


# ---------------------------------------------------------------------------
# Output helpers
# ---------------------------------------------------------------------------
class Writer:
    def __init__(self, root):
        self.root = root
        self.written = []

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        self.written.append(rel)


def csv_text(rows):
    out = []
    for r in rows:
        cells = ["" if c is None else str(c) for c in r]
        for c in cells:
            assert "," not in c and "\n" not in c and "\r" not in c, c
        out.append(",".join(cells))
    return "\n".join(out) + "\n"


def json_text(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


# ---------------------------------------------------------------------------
# Campaign layout: every book (light, Normal, dark) shares it, because the chapter
# boundaries and stall unlocks come from one stall table.
# ---------------------------------------------------------------------------
# Levels per chapter by stage. 6 stages x 5 chapters; the total (345) is exactly the
# number of light levels that opens the Normal mode (and Normal levels for Difficult).
CHAPTER_LENGTH = [9, 10, 11, 12, 13, 14]
LEVELS_PER_STAGE = [5 * n for n in CHAPTER_LENGTH]
BOOK_SIZE = sum(LEVELS_PER_STAGE)

# Energy of a level by stage (the dark book doubles it in code); bosses cost one more.
ENERGY_BY_STAGE = [3, 4, 4, 5, 5, 6]

# Enemy health / attack boost in percent by book and stage: base + per chapter + boss bonus.
# Light enemies also grow with the level's running number in code (16 % per level), so the
# light and Normal curves fall gently to keep the late game from running away; the dark
# book's running number stays 0, so its boost climbs with the level itself.
HEALTH_CURVE = {
    "light": dict(base=[100, 90, 80, 72, 64, 57], chapter=4, boss=25),
    "normal": dict(base=[75, 68, 62, 57, 53, 50], chapter=3, boss=20),
}
ATTACK_CURVE = {
    "light": dict(base=[100, 92, 85, 78, 72, 66], chapter=3, boss=15),
    "normal": dict(base=[80, 75, 70, 66, 62, 58], chapter=2, boss=10),
}
DARK_HEALTH = dict(start=100, per_level=10, boss=60)   # percent
DARK_ATTACK = dict(start=100, per_level=4, boss=25)


def stall_unlock_levels(stage):
    """1-based level numbers at which the stage's five stalls unlock (first stall of
    Forest at level 1, other stages' first stall by the stage unlock)."""
    n = CHAPTER_LENGTH[stage]
    return [1 if stage == 0 else 0] + [n * c for c in range(1, 5)]


def wave_plan(stage, chapter, pos, is_boss):
    """The waves of one level as lists of (kind offset in stage, variant)."""
    n = CHAPTER_LENGTH[stage]
    frac = pos / max(1, n - 1)
    if stage == 0 and chapter == 0 and pos < 3:
        return [[(0, 0)] * (1 + w) for w in range(2)]  # the very first battles: tiny waves
    waves = 2 + int(frac * 2.99) + (1 if stage >= 3 else 0)
    plan = []
    for w in range(waves):
        size = min(5, 1 + int(frac * 3) + (w + 1) // 2 + (1 if stage >= 2 else 0))
        wave = []
        for j in range(size):
            variant = min(2, int(frac * 2.5) + ((j + w) % 2 if frac > 0.3 else 0))
            kind = chapter
            if chapter > 0 and pos % 3 == 2 and j == 0:
                kind = chapter - 1  # an earlier chapter's kind visits now and then
                variant = 2
            wave.append((kind, variant))
        plan.append(wave)
    if is_boss:
        # the last wave is the boss; its row holds the boss's two guards for the map
        plan.append([(chapter, 2), (chapter, 2)])
    return plan


def star_limits(plan, is_boss):
    three = 2 + 2 * len(plan) + (2 if is_boss else 0)
    two = three + 2 + len(plan)
    return two, three


LIGHT_MULTIPLIER_DROPS = [("gold_2x", "xp_2x"), ("gold_2x", "xp_2x"), ("gold_4x", "xp_4x"),
                          ("gold_4x", "xp_4x"), ("gold_6x", "xp_6x"), ("gold_6x", "xp_6x")]


class DropPlanner:
    """Chooses the drop of every level of a book from fixed rotations."""

    def __init__(self, book, heroes):
        self.book = book
        self.counters = {}
        if book == "dark":
            dark = [h for h in heroes if h["dark"]]
            self.token_pools = [self._pool(dark, s) for s in range(6)]
        else:
            light = [h for h in heroes if not h["dark"]]
            self.token_pools = [self._pool(light, s) for s in range(6)]

    @staticmethod
    def _pool(heroes, stage):
        # Tokens of the cheaper tiers first; rarer tiers join as the stages go on.
        top = min(4, 1 + stage)
        pool = [h["index"] for h in sorted(heroes, key=lambda h: (h["tier"], h["index"]))
                if h["tier"] <= top]
        return pool

    def _next(self, key, seq):
        i = self.counters.get(key, 0)
        self.counters[key] = i + 1
        return seq[i % len(seq)]

    def drop(self, stage, chapter, pos, is_boss):
        if self.book == "light" and stage == 0 and chapter == 0 and pos in (0, 2):
            return "token_Warrior"  # the first hero's tokens for the first level-up
        if self.book == "light" and stage == 0 and chapter == 0 and pos == 1:
            return "ingredient_00_Basil"  # the first stall's first upgrade
        slot = pos % 4
        if is_boss or slot in (0, 2):
            return DROPS[self._next(("tok", stage), self.token_pools[stage])]
        if slot == 1:
            if self.book == "dark":
                group = min(2, stage // 2)
                gems = GEMSTONES[group * 5:group * 5 + 5] + GEMSTONES[:5]
                return self._next(("gem", stage), gems)
            tier = min(4, stage)
            spices = [i for i in ING_COLUMNS if ingredient_tier(i) == tier]
            if stage >= 1:
                spices += [i for i in ING_COLUMNS if ingredient_tier(i) == tier - 1]
            return self._next(("ing", stage), spices)
        if self.book == "dark":
            return "gold_2x"
        pair = LIGHT_MULTIPLIER_DROPS[stage]
        return self._next(("mul", stage), list(pair))


def level_book(book, heroes):
    """Rows of one level book (light, normal or dark)."""
    titles = ["e%02d" % k for k in range(15)] + [
        "stageName", "chapter", "level", "energy", "grid", "turns2", "turns3", "drop", "boss",
        "chest", "attack", "health"]
    types = ["int"] * 15 + ["note", "note", "int", "int", "int", "int", "int", "LevelDrop",
                            "flag", "int", "percent", "percent"]
    notes = ["count of enemy type 15*stage+k"] + [""] * 14 + [
        "not read", "not read", "level number in stage", "energy", "grid type",
        "most turns for 2 stars", "most turns for 3 stars", "drop", "boss", "forced chest",
        "enemy attack %", "enemy health %"]
    rows = [titles, types, notes]
    planner = DropPlanner(book, heroes)
    counter = 0
    for s in range(6):
        n = CHAPTER_LENGTH[s]
        for c in range(5):
            for p in range(n):
                is_boss = p == n - 1
                number = c * n + p + 1
                plan = wave_plan(s, c, p, is_boss)
                two, three = star_limits(plan, is_boss)
                energy = ENERGY_BY_STAGE[s] + (1 if is_boss else 0)
                grid = 0
                if s >= 1 and p % 5 == 3:
                    grid = 1 + (s + c + p) % 6
                chest = 0
                if is_boss:
                    chest = 3 if c == 4 else 2
                elif book == "light" and s == 0 and c == 0 and p == 3:
                    chest = 1
                if book == "dark":
                    health = DARK_HEALTH["start"] + DARK_HEALTH["per_level"] * counter + (DARK_HEALTH["boss"] if is_boss else 0)
                    attack = DARK_ATTACK["start"] + DARK_ATTACK["per_level"] * counter + (DARK_ATTACK["boss"] if is_boss else 0)
                else:
                    hc, ac = HEALTH_CURVE[book], ATTACK_CURVE[book]
                    health = hc["base"][s] + hc["chapter"] * c + (hc["boss"] if is_boss else 0)
                    attack = ac["base"][s] + ac["chapter"] * c + (ac["boss"] if is_boss else 0)
                drop = planner.drop(s, c, p, is_boss)
                for w, wave in enumerate(plan):
                    counts = [0] * 15
                    for kind, variant in wave:
                        counts[3 * kind + variant] += 1
                    cells = [str(x) if x else "" for x in counts]
                    cells[0] = cells[0] or "0"  # a wave row's first cell is never empty
                    if w == 0:
                        cells += [STAGES[s], str(c + 1), str(number), str(energy), str(grid),
                                  str(two), str(three), drop, "boss" if is_boss else "",
                                  str(chest), str(attack), str(health)]
                    else:
                        cells += [""] * 12
                    rows.append(cells)
                counter += 1
    return rows


# ---------------------------------------------------------------------------
# Heroes
# ---------------------------------------------------------------------------
# (token name, display name, Chinese name, colour, class, tier)
HERO_LIST = [
    (0, "Warrior", "Warrior", "勇士", "Red", "Royal", "Stock"),
    (1, "Ninja", "Ninja", "忍者", "Green", "Samurai", "Stock"),
    (2, "BlackBeard", "Black Beard", "黑胡子", "Blue", "Pirate", "Stock"),
    (3, "Mage", "Mage", "法师", "Purple", "Royal", "Stock"),
    (4, "Mouse", "Mouse Scout", "小鼠斥候", "Yellow", "Nomad", "Common"),
    (5, "PirateGirl", "Corsair Lass", "海盗少女", "Red", "Pirate", "Common"),
    (6, "Elf", "Elf Archer", "精灵射手", "Green", "Nomad", "Common"),
    (7, "Pig", "Sir Oink", "猪骑士", "Yellow", "Royal", "Common"),
    (8, "DarkMage", "Shade Mage", "暗影法师", "Purple", "Undead", "Rare"),
    (9, "Fox", "Fox Ronin", "狐浪人", "Red", "Samurai", "Common"),
    (10, "Tiger", "Tiger Monk", "虎僧", "Yellow", "Samurai", "Rare"),
    (11, "Snowman", "Snowman", "雪人", "Blue", "Winter", "Common"),
    (12, "Frog", "Frog Sage", "蛙贤者", "Green", "Nomad", "Rare"),
    (13, "Bunny", "Bunny Lancer", "兔枪兵", "Purple", "Winter", "Common"),
    (14, "Genie", "Lamp Genie", "灯神", "Blue", "Nomad", "Epic"),
    (15, "Wolf", "Frost Wolf", "霜狼", "Blue", "Winter", "Rare"),
    (16, "Kitty", "Kitty Bard", "猫咪诗人", "Purple", "Pirate", "Common"),
    (17, "Parrot", "Parrot Gunner", "鹦鹉炮手", "Green", "Pirate", "Rare"),
    (18, "Santa", "Winter Giver", "冬日送礼人", "Red", "Winter", "Epic"),
    (19, "Bear", "Bear Chief", "熊酋长", "Yellow", "Nomad", "Legendary"),
    (43, "Devil", "Imp Lord", "小恶魔领主", "Red", "Undead", "Rare"),
    (44, "Sylvannas", "Sylvan Archer", "林地射手", "Green", "Undead", "Epic"),
    (45, "Skeleton", "Rattlebones", "骷髅兵", "Blue", "Undead", "Common"),
    (46, "SkullMage", "Skull Mage", "骷髅法师", "Purple", "Undead", "Common"),
    (47, "Vampire", "Night Count", "夜伯爵", "Red", "Undead", "Epic"),
    (48, "Slash", "Blade Dancer", "剑舞者", "Yellow", "Samurai", "Rare"),
    (49, "Pharaoh", "Sun Pharaoh", "太阳法老", "Yellow", "Royal", "Epic"),
    (50, "SandMage", "Sand Mage", "沙之法师", "Blue", "Nomad", "Common"),
    (51, "Merchant", "Merchant", "行商", "Green", "Nomad", "Common"),
    (52, "Lizard", "Lizard Raider", "蜥蜴掠夺者", "Red", "Pirate", "Rare"),
    (53, "Knight", "Knight", "骑士", "Blue", "Royal", "Rare"),
    (54, "Rhino", "Rhino Guard", "犀牛卫士", "Purple", "Samurai", "Rare"),
    (55, "Insect", "Beetle Rider", "甲虫骑手", "Green", "Samurai", "Epic"),
    (56, "Yeti", "Yeti", "雪怪", "Purple", "Winter", "Legendary"),
    (57, "BoneDragon", "Bone Drake", "骨龙", "Blue", "Undead", "Legendary"),
    (58, "Azir", "Dune Emperor", "沙丘皇帝", "Yellow", "Royal", "Legendary"),
    (63, "Samurai", "Shadow Samurai", "暗影武士", "Red", "Samurai", "Stock"),
    (64, "Rat", "Sewer Rat", "下水道鼠", "Green", "Nomad", "Stock"),
    (65, "Panda", "Iron Panda", "铁熊猫", "Yellow", "Samurai", "Common"),
    (66, "Owl", "Night Owl", "夜枭", "Purple", "Winter", "Common"),
    (67, "Walrus", "Walrus Brute", "海象蛮兵", "Blue", "Winter", "Common"),
    (68, "Monkey", "Storm Monkey", "风暴猴", "Yellow", "Nomad", "Common"),
    (69, "Gargoyle", "Gargoyle", "石像鬼", "Purple", "Royal", "Common"),
    (70, "Troll", "Cave Troll", "洞穴巨魔", "Green", "Winter", "Common"),
    (71, "Akuma", "Oni", "恶鬼", "Red", "Samurai", "Rare"),
    (72, "Jackal", "Jackal Priest", "胡狼祭司", "Yellow", "Undead", "Common"),
    (73, "Bat", "Bat Rogue", "蝙蝠盗贼", "Purple", "Undead", "Common"),
    (74, "BoneArcher", "Bone Archer", "骸骨弓手", "Green", "Undead", "Rare"),
    (75, "Mummy", "Mummy", "木乃伊", "Yellow", "Undead", "Rare"),
    (76, "BlueDragon", "Azure Drake", "蔚蓝飞龙", "Blue", "Royal", "Epic"),
    (77, "Scarecrow", "Scarecrow", "稻草人", "Red", "Nomad", "Rare"),
    (78, "King", "Hollow King", "空冠之王", "Purple", "Royal", "Epic"),
    (79, "SnowQueen", "Frost Queen", "冰霜女王", "Blue", "Winter", "Legendary"),
    (80, "GhostPirate", "Ghost Captain", "幽灵船长", "Green", "Pirate", "Rare"),
    (81, "DogKnight", "Hound Knight", "猎犬骑士", "Red", "Royal", "Rare"),
    (82, "FireSpirit", "Ember Spirit", "余烬之灵", "Red", "Nomad", "Epic"),
    (83, "WitchDoctor", "Witch Doctor", "巫医", "Green", "Nomad", "Epic"),
    (84, "Shark", "Reef Shark", "礁鲨", "Blue", "Pirate", "Rare"),
    (85, "Dhalsim", "Fire Monk", "火焰武僧", "Yellow", "Samurai", "Legendary"),
    (86, "Penguin", "Penguin Admiral", "企鹅上将", "Blue", "Pirate", "Common"),
    (87, "Golem", "Stone Golem", "石巨人", "Purple", "Winter", "Legendary"),
]
STARTING_HEROES = {0, 1, 2}

# Stat ranges (level 1 .. HeroMaxLevel at one star) by tier, then a few class tilts.
STAT_BASE = {  # tier: (damage min, health min, recovery min)
    0: (20, 100, 10), 1: (24, 120, 12), 2: (30, 145, 15), 3: (37, 175, 18), 4: (45, 210, 22)}
STAT_GROWTH = 9          # max = min x 9 over the 140 levels
DARK_STAT_FACTOR = 1.5   # dark heroes face the dark book's stronger enemies
CLASS_TILT = {  # class: (damage %, health %, recovery %)
    "Royal": (100, 110, 100), "Pirate": (112, 95, 95), "Samurai": (118, 88, 95),
    "Winter": (95, 100, 118), "Undead": (100, 115, 90), "Nomad": (105, 102, 105)}
STARS_BY_TIER = {0: (1, 4), 1: (1, 5), 2: (2, 5), 3: (3, 6), 4: (4, 6)}  # (start, max)
ODDS_BY_TIER = {0: 5, 1: 10, 2: 6, 3: 3, 4: 1}
LEADER_BY_TIER = {0: 10, 1: 15, 2: 20, 3: 30, 4: 40}  # percent
LEADER_KIND_BY_CLASS = {"Royal": "Health", "Pirate": "Attack", "Samurai": "Attack",
                        "Winter": "Recovery", "Undead": "Health", "Nomad": "Recovery"}
# Evolution amounts of the hero's own colour per star step (1->2 ... 5->6).
EVO_PRIMARY = [4, 7, 11, 16, 22]
EVO_SECONDARY = [0, 3, 5, 8, 11]  # of the next colour, from the second step on


def build_heroes():
    heroes = []
    for index, token, name, zn, colour, cls, tier_name in HERO_LIST:
        tier = TIERS.index(tier_name)
        dark = index >= 63
        heroes.append(dict(index=index, token=token, name=name, zn=zn, colour=colour, cls=cls,
                           tier=tier, dark=dark))
    return heroes


def hero_rows(heroes):
    titles = ["tile", "class", "dmgMin", "dmgMax", "recMin", "recMax", "hpMin", "hpMax",
              "token", "name", "znName", "prefix", "unlockAt", "index", "starStart", "starMax",
              "odds", "leaderType", "leaderValue", "leaderTile", "leaderClass", "offset", "tier",
              "dark"] + [evo_name(e) for e in range(30)]
    comment = ["TileType", "HeroClass"] + ["int"] * 6 + ["not read", "text", "text", "sprite prefix",
              "0 = unlocked at start", "token LevelDrop", "int", "int", "draw weight",
              "LeaderSkillType", "percent", "TileType", "HeroClass", "int", "HeroTier",
              "dark when 3+ chars"] + ["amounts per star step"] * 30
    rows = [titles, comment]
    for h in heroes:
        dmg, hp, rec = STAT_BASE[h["tier"]]
        td, th, tr = CLASS_TILT[h["cls"]]
        factor = DARK_STAT_FACTOR if h["dark"] else 1.0
        dmg = int(dmg * td / 100 * factor)
        hp = int(hp * th / 100 * factor)
        rec = int(rec * tr / 100 * factor)
        start, top = STARS_BY_TIER[h["tier"]]
        kind = LEADER_KIND_BY_CLASS[h["cls"]]
        # Odd tiers reach their colour, even tiers their class.
        reach_tile, reach_class = (h["colour"], "None") if h["tier"] % 2 == 0 else ("None", h["cls"])
        evo = [""] * 30
        c = COLOURS.index(h["colour"])
        steps = top - 1
        prim = {}
        for j in range(steps):
            tier_j = min(5, j + (1 if j == 4 else 0))
            prim.setdefault(5 * tier_j + c, [0] * steps)[j] = EVO_PRIMARY[j]
            if EVO_SECONDARY[j] and h["tier"] >= 2:
                sec = 5 * min(5, j) + (c + 1) % 5
                prim.setdefault(sec, [0] * steps)[j] = EVO_SECONDARY[j]
            if j == 4:
                prim.setdefault(5 * 4 + c, [0] * steps)[j] = EVO_PRIMARY[3]
        for e, amounts in prim.items():
            evo[e] = "-".join(str(a) for a in amounts)
        token_name = ("token_DARK_" if h["dark"] else "token_") + h["token"]
        assert DROP_VALUE[token_name] == h["index"]
        rows.append([h["colour"], h["cls"], dmg, dmg * STAT_GROWTH, rec, rec * STAT_GROWTH,
                     hp, hp * STAT_GROWTH, token_name, h["name"], h["zn"], h["token"],
                     0 if h["index"] in STARTING_HEROES else 1 + h["tier"], h["index"], start, top,
                     ODDS_BY_TIER[h["tier"]], kind, LEADER_BY_TIER[h["tier"]], reach_tile,
                     reach_class, 0, TIERS[h["tier"]], "dark" if h["dark"] else ""] + evo)
    return rows


# ---------------------------------------------------------------------------
# Enemies
# ---------------------------------------------------------------------------
HEALERS = {"Mushroom", "Turtle", "Sheep", "Penguin", "Butterfly", "Raptor", "ArenaBird"}
STINGERS = {"Bee", "Fish", "Dragon", "Hare", "Snail", "Tricera", "ArenaBear"}
BITERS = {"Blob", "Snake", "Spider", "Turtle", "Rat", "Owl", "Croc"}
PARALYSERS = {"Spider", "Shell", "Ox", "Reindeer", "Bat", "Brach", "ArenaUnicorn"}
ENEMY_HP, ENEMY_DMG = 60, 8              # a first-variant Forest enemy
VARIANT_HP = [1.0, 1.3, 1.7]
VARIANT_DMG = [1.0, 1.2, 1.45]
STAGE_STEP = 0.04                        # base stats per stage; levels scale the rest
BOSS_HP, BOSS_DMG = 8.0, 2.2
ARENA_HP, ARENA_DMG = 900, 45            # arena floors do not scale by level number
ARENA_BOSS_HP, ARENA_BOSS_DMG = 6.0, 2.0


def role_factors(kind):
    hp, dmg = 1.0, 1.0
    if kind in HEALERS:
        hp, dmg = 0.9, 0.8
    if kind in STINGERS:
        dmg *= 1.2
    if kind in PARALYSERS:
        hp *= 1.1
    return hp, dmg


def pace_of(kind, boss=False):
    if kind in HEALERS:
        return 3 if boss else 4
    if kind in BITERS:
        return 2
    return 2 if boss else 3


def kind_colour(k):
    """Colours of the campaign kinds: the five kinds of a stage take five different
    colours, rotating from stage to stage."""
    s, c = divmod(k, 5)
    return COLOURS[(c + s) % 5]


def enemy_rows():
    rows = [["type", "damage", "health", "pace", "prefix", "tile"],
            ["EnemyType", "int", "int", "turns", "sprite prefix", "TileType"]]
    for k, kind in enumerate(KINDS):
        s = k // 5
        rh, rd = role_factors(kind)
        for v in range(3):
            hp = round(ENEMY_HP * VARIANT_HP[v] * rh * (1 + STAGE_STEP * s))
            dmg = round(ENEMY_DMG * VARIANT_DMG[v] * rd * (1 + STAGE_STEP * s))
            name = kind + ("" if v == 0 else str(v + 1))
            rows.append([name, dmg, hp, pace_of(kind), name.lower(), kind_colour(k)])
    for k, kind in enumerate(KINDS):
        s = k // 5
        rh, rd = role_factors(kind)
        hp = round(ENEMY_HP * VARIANT_HP[2] * BOSS_HP * rh * (1 + STAGE_STEP * s))
        dmg = round(ENEMY_DMG * VARIANT_DMG[2] * BOSS_DMG * rd * (1 + STAGE_STEP * s))
        rows.append(["Boss_" + kind, dmg, hp, pace_of(kind, True), "boss_" + kind.lower(),
                     kind_colour(k)])
    for a, kind in enumerate(ARENA_KINDS):
        rh, rd = role_factors(kind)
        for v in range(3):
            name = kind + ("" if v == 0 else str(v + 1))
            rows.append([name, round(ARENA_DMG * VARIANT_DMG[v] * rd),
                         round(ARENA_HP * VARIANT_HP[v] * rh), pace_of(kind),
                         "arena_" + name[5:].lower(), COLOURS[a]])
    for b, boss in enumerate(ARENA_BOSSES):
        rows.append([boss, round(ARENA_DMG * VARIANT_DMG[2] * ARENA_BOSS_DMG),
                     round(ARENA_HP * VARIANT_HP[2] * ARENA_BOSS_HP), 2,
                     "arenaboss_" + boss[10:].lower(), COLOURS[(b + 2) % 5]])
    assert [r[0] for r in rows[2:]] == ENEMY_NAMES
    return rows


# ---------------------------------------------------------------------------
# Arena floors
# ---------------------------------------------------------------------------
ARENA_COUNT = 5
ARENA_FLOORS = [6, 7, 8, 9, 10]
ARENA_PRIZES = ["ArenaCoins", "Token", "ArenaCoins", "Spice", "ArenaCoins", "SpriterRain",
                "ArenaCoins", "Token", "ArenaCoins", "ArenaChest"]


def arena_rows():
    titles = ["a%02d" % k for k in range(15)] + ["arenaName", "note", "floor", "keys", "grid",
                                                 "prize", "amount", "boss", "attack", "health"]
    rows = [titles, ["int"] * 15 + ["note", "note", "int", "int", "int", "ItemType", "int", "flag",
                                     "percent", "percent"],
            ["count of enemy type 120+k"] + [""] * 14 + ["not read"] * 2 + [
                "floor number", "arena keys", "grid type", "prize kind", "prize amount", "boss",
                "enemy attack %", "enemy health %"]]
    for a in range(ARENA_COUNT):
        floors = ARENA_FLOORS[a]
        for f in range(floors):
            is_boss = f == floors - 1
            keys = min(5, 1 + f // 3)
            prize = "ArenaChest" if is_boss else ARENA_PRIZES[f % len(ARENA_PRIZES)]
            if prize == "ArenaCoins":
                amount = 20 + 10 * f + 15 * a
            elif prize == "ArenaChest":
                amount = 1
            elif prize == "SpriterRain":
                amount = 5 + 2 * a
            else:
                amount = 3 + f // 2 + a
            waves = 2 + f // 4 + (1 if is_boss else 0)
            for w in range(waves):
                counts = [0] * 15
                size = min(5, 2 + (f + w) // 3)
                for j in range(size):
                    kind = (a + j + w) % 5
                    variant = min(2, (f + j) // 4)
                    counts[3 * kind + variant] += 1
                cells = [str(x) if x else "" for x in counts]
                cells[0] = cells[0] or "0"
                if w == 0:
                    cells += ["Arena%d" % (a + 1), "", str(f + 1), str(keys),
                              str((a + f) % 7 if f % 3 == 2 else 0), prize, str(amount),
                              "boss" if is_boss else "", str(100 + 8 * f + 30 * a),
                              str(100 + 15 * f + 60 * a)]
                else:
                    cells += [""] * 10
                rows.append(cells)
    return rows


# ---------------------------------------------------------------------------
# Stalls
# ---------------------------------------------------------------------------
ING_STEP_PRIMARY = [3, 5, 8, 12, 18]
ING_STEP_SECONDARY = [0, 0, 4, 6, 9]


def stall_duration(i):
    return 2 if i == 0 else round(5 * 1.18 ** i)  # minutes


def stall_payout(i):
    return 5 * round(4 * 1.22 ** i)  # whole multiples of 5


def stall_star_requirement(stage, chapter):
    before = sum(LEVELS_PER_STAGE[:stage]) + CHAPTER_LENGTH[stage] * chapter
    return (before * 8) // 5  # 1.6 stars a level on average


def store_rows():
    titles = ["type", "stage", "duration", "payout", "stars", "nameKey", "chapterKey",
              "vendorOffset", "note", "evo"] + ING_COLUMNS
    rows = [titles, ["EnemyType", "StageType", "minutes", "gold", "book stars", "text key",
                     "text key", "int", "not read", "Evos"] + ["amounts per star step"] * 24]
    for i in range(30):
        s, p = divmod(i, 5)
        kind = KINDS[i]
        colour = COLOURS.index(kind_colour(i))
        evo = evo_name(5 * s + colour)
        cells = [""] * 24
        tier = min(4, s)
        tier_list = [x for x in ING_COLUMNS if ingredient_tier(x) == tier]
        primary = tier_list[p % len(tier_list)]
        next_list = [x for x in ING_COLUMNS if ingredient_tier(x) == min(4, tier + 1)]
        secondary = next_list[(p + 1) % len(next_list)]
        amounts = {primary: list(ING_STEP_PRIMARY)}
        sec = amounts.setdefault(secondary, [0] * 5)
        for j in range(5):
            sec[j] += ING_STEP_SECONDARY[j]
        for name, vals in amounts.items():
            cells[ING_COLUMNS.index(name)] = "-".join(str(v) for v in vals)
        rows.append([kind, STAGES[s], stall_duration(i), stall_payout(i),
                     stall_star_requirement(s, p), "stall_" + kind, "chapter_%s_%d" % (STAGES[s], p + 1),
                     0, "village %d" % (i + 1), evo] + cells)
    return rows


# ---------------------------------------------------------------------------
# Amulets: 6 classes x 15 gemstones, amounts for raw levels 0..24
# ---------------------------------------------------------------------------
AMULET_GROUP_BY_TIER = [0, 0, 1, 1, 2]  # gemstone group (5 stones each) by amulet tier


def amulet_rows():
    rows = [["label"] + ["raw%02d" % k for k in range(25)]]
    for ci, cls in enumerate(CLASSES):
        need = {g: [""] * 25 for g in range(15)}
        for k in range(25):
            tier = k // 5
            group = AMULET_GROUP_BY_TIER[tier]
            gem = group * 5 + (ci + k) % 5
            amount = 2 + k // 2
            if k % 5 == 0 and k > 0:
                amount *= 2  # a tier step costs more stones
            need[gem][k] = str(amount)
            if tier >= 2:
                low = (group - 1) * 5 + (ci + k + 2) % 5
                need[low][k] = str(1 + k // 3)
        for g in range(15):
            rows.append(["%s_%s" % (cls, GEMSTONES[g])] + need[g])
    return rows


# ---------------------------------------------------------------------------
# Spirit levels
# ---------------------------------------------------------------------------
SPIRIT_LEVELS = 60
SPIRIT_STAGE = 10  # a breakthrough every ten levels
SPIRIT_NAMES = ["Dewdrop", "Glimmer", "Brightwing", "Moonpetal", "Starbloom", "Dawnheart"]


def spirit_rows():
    titles = ["LvId", "AtkInc", "RecInc", "HpInc", "RainCost", "GoldCost", "Color", "NameId",
              "Model", "Name", "IsStage", "GiftLevel"]
    rows = [titles, ["int"] * 8 + ["text", "text", "int", "int"],
            ["level", "attack added", "recovery added", "health added", "rain to next level",
             "gold to next level", "name colour", "name text id", "sprite prefix", "table name",
             "1 = breakthrough", "offer pack level"]]
    for lv in range(1, SPIRIT_LEVELS + 1):
        stage = (lv - 1) // SPIRIT_STAGE
        is_stage = lv % SPIRIT_STAGE == 0 and lv < SPIRIT_LEVELS
        atk = 3 + lv // 4 + (10 if is_stage else 0)
        rec = 1 + lv // 8 + (4 if is_stage else 0)
        hp = 10 + lv // 2 + (40 if is_stage else 0)
        last = lv == SPIRIT_LEVELS
        rain = 0 if last else 5 + 2 * (lv // 5) + (15 if is_stage else 0)
        gold = 0 if last else 500 * (1 + lv // 3) + (5000 if is_stage else 0)
        rows.append([lv, atk, rec, hp, rain, gold, stage, stage + 1, "Fairy", SPIRIT_NAMES[stage],
                     1 if is_stage else 0, 1 + (lv - 1) // 20])
    return rows


# ---------------------------------------------------------------------------
# Feature switches (per A/B folder) and feature limits
# ---------------------------------------------------------------------------
SWITCHES = [  # name, status, giftID, star
    ("Normal", "true", 0, 0), ("Spriter", "true", 0, 0), ("boxGold", "true", 0, 0),
    ("JumpGame", "true", 0, 0), ("ShootUp", "true", 0, 3)]
# The other data folders differ from A in one switch each (A/B comparisons, debug switch).
SWITCH_VARIANTS = {"data_A": {}, "data_B": {"JumpGame": ("false", 0, 0)},
                   "data_C": {"ShootUp": ("true", 0, 2)}, "data_D": {"boxGold": ("false", 0, 0)}}


def switch_rows(folder):
    rows = [["id", "name", "actionType", "status", "parameterType", "giftID", "star"],
            ["int", "text", "text", "bool", "text", "int", "int"],
            ["row", "switch name", "what it gates", "on", "parameter", "from gift id", "up to star"]]
    for i, (name, status, gift, star) in enumerate(SWITCHES):
        status, gift, star = SWITCH_VARIANTS[folder].get(name, (status, gift, star))
        kind = "gift" if name == "ShootUp" else "feature"
        rows.append([i + 1, name, kind, status, "star" if name == "ShootUp" else "none", gift, star])
    return rows


LIMITS = [  # name, condition1 (levels reached), condition2, condition4 (stars), condition5 (XP)
    ("Spirite", 25, None, None, None), ("Fetter", 40, None, None, None),
    ("GrowthFund", None, None, None, 5), ("GoldGradePay", 20, None, None, None),
    ("EvoGradePay", 30, None, None, None), ("SpriterRainPay", 25, None, None, None),
    ("TotalPay", 5, None, None, None), ("ShootUp", 3, None, None, None),
    ("MonthCardPay", 10, None, None, None), ("GiftTimePay", 10, None, None, None),
    ("KeyStorePay", 15, None, None, None), ("PassPay", 1, None, None, None)]


def limit_rows():
    rows = [["id", "name", "condition1", "condition2", "condition3", "condition4", "condition5",
             "actionType", "actionIndex"],
            ["int", "text", "int", "int", "int", "int", "int", "MatchDBGiftType", "int"],
            ["row id", "feature", "levels reached at least", "levels reached at most (window)",
             "linked row", "light stars", "XP level", "linked offer", "pack index"]]
    entries = list(LIMITS)
    for k in range(1, 9):  # stage packs: a window of levels in which the pack pops
        lo = 10 + 40 * (k - 1)
        entries.append(("StagePay%d" % k, lo, lo + 30, None, None))
    entries.append(("StagePay-1", 1, None, None, None))
    for i, (name, c1, c2, c4, c5) in enumerate(entries):
        rows.append([i + 1, name, c1 or "", c2 or "", "", c4 or "", c5 or "", "", ""])
    return rows


def chest_rows():
    # stage, box: odds of Common, Rare, Epic, Legendary (percent); pity count; tier shown
    odds = {0: [(85, 15, 0, 0), (60, 40, 0, 0), (35, 65, 0, 0)],
            1: [(81, 15, 4, 0), (50, 39, 11, 0), (30, 50, 20, 0)],
            2: [(80, 15, 4, 1), (50, 35, 11, 4), (30, 45, 18, 7)]}
    guaranteed = [10, 10, 5]
    image = [TIERS.index("Rare"), TIERS.index("Epic"), TIERS.index("Epic")]
    rows = [["stage", "box", "guaranteed", "image", "probability0", "probability1",
             "probability2", "probability3"],
            ["collection stage", "box", "pity count", "HeroTier shown", "Common %", "Rare %",
             "Epic %", "Legendary %"],
            ["", "", "", "", "", "", "", ""]]
    for stage in range(3):
        for box in range(3):
            rows.append([stage, box, guaranteed[box], image[box]] + list(odds[stage][box]))
    return rows


FETTERS = [  # id, hero indexes, type (0 flat, 1 percent)
    (1, [0, 1, 2], 0), (2, [3, 8, 46], 1), (3, [5, 17, 52], 0), (4, [9, 10, 48], 1),
    (5, [11, 13, 15, 56], 0), (6, [45, 47, 57], 1), (7, [6, 12, 51], 0), (8, [14, 19, 58], 1)]
FETTER_LEVELS = [20, 40, 60]
FETTER_FLAT = [(15, 60, 8), (30, 120, 16), (60, 240, 30)]   # attack, hp, recovery
FETTER_PERCENT = [(2, 2, 2), (4, 4, 4), (6, 6, 6)]


def fetter_rows():
    rows = [["id", "heroId", "level", "attack", "hp", "restore", "type"],
            ["bond", "hero indexes", "hero level", "attack", "health", "recovery", "0 flat 1 percent"],
            ["", "", "", "", "", "", ""]]
    for fid, heroes, kind in FETTERS:
        for lv, amounts in zip(FETTER_LEVELS, FETTER_FLAT if kind == 0 else FETTER_PERCENT):
            rows.append([fid, "|".join(str(h) for h in heroes), lv, amounts[0], amounts[1],
                         amounts[2], kind])
    return rows


def debug_pay_rows():
    rows = [["id", "productId", "name"], ["int", "int", "text"], ["", "", ""]]
    for i in range(62):
        if i <= 24:
            name = "EvoGradePay pack %d" % (i + 1)
        elif i <= 28:
            name = "GoldGradePay step %d" % (i - 24)
        elif i <= 34:
            name = "KeyStorePay tab %d" % ((i - 29) // 2 + 1)
        elif i <= 37:
            name = "SpriterRainPay pack %d" % (i - 34)
        elif i <= 43:
            name = "GrowthFund tab %d%s" % ((i - 38) // 2, " dark" if i >= 42 else "")
        else:
            name = "DarkKeyStorePay tab %d" % ((i - 44) // 6 + 1)
        rows.append([i, 1001 + i, name])
    return rows


# ---------------------------------------------------------------------------
# Item catalogue
# ---------------------------------------------------------------------------
def item_catalogue(heroes):
    items = []
    seq = {}

    def add(kind, enums, bind, dark):
        k = ITEM_TYPES.index(kind)
        seq[k] = seq.get(k, 0) + 1
        items.append({"id": k, "enums": enums, "propID": (k + 1) * 1000 + seq[k],
                      "bindID": bind, "isDark": 1 if dark else 0})

    for kind, dark in [("Gold", 0), ("Gems", 0), ("XP", 0), ("Key", 0), ("Energy", 0),
                       ("ArenaCoins", 0), ("DarkGold", 1), ("DarkKey", 1), ("GemKey", 0),
                       ("SuperGemKey", 0), ("DarkGemKey", 1), ("DarkSuperGemKey", 1), ("RMB", 0)]:
        add(kind, kind, -1, dark)
    add("SpriterRain", "SpriterRain", DROP_VALUE["spriter_00_rain"], 0)
    for h in heroes:
        add("Token", ("token_DARK_" if h["dark"] else "token_") + h["token"], h["index"], h["dark"])
    for h in heroes:
        add("Figurine", h["name"], h["index"], h["dark"])
    for e in range(30):
        add("Evo", evo_name(e), e, 0)
    for name in ING_COLUMNS:
        add("Spice", name, DROP_VALUE[name], 0)
    for name in GEMSTONES:
        add("Material", name, DROP_VALUE[name], 1)
    for k in range(30):
        add("Bubble", KINDS[k], 3 * k, 0)
    for i, name in enumerate(ALL_BUNDLES):
        add("Bundle", name, i, "Dark" in name)
    return items



# ---------------------------------------------------------------------------
# Paid offers: the price list and the offer tables
# ---------------------------------------------------------------------------
# Bundle types (Enums.BundleTypes).
BT = {name: i for i, name in enumerate(
    ["None", "Starter", "Fig", "Chest", "NewUser", "PassPay", "DailyTimePay", "MonthPay", "WeekPay",
     "KeyStorePay", "StagePay", "GiftTimePay", "SecPassPay", "ShootUp", "GoldGradePay", "EvoGradePay",
     "SpriterRainPay", "GrowthFund", "DarkKeyStorePay"])}
# Local price (yuan) -> US price, the publisher's price points.
PRICE_US = {1: 0.19, 3: 0.49, 6: 0.99, 12: 1.99, 18: 2.99, 25: 3.99, 30: 4.99, 45: 6.99, 68: 9.99,
            98: 14.99, 128: 19.99, 198: 29.99, 328: 49.99, 648: 99.99}
KEYSTORE_ORDER = [0, 1, 18, 2, 3, 19, 4, 5, 6, 7, 8, 20, 9, 21, 10, 11, 12, 13, 14, 15, 22, 16, 17, 23]
FIRST_ACTION_ID = 2001   # pay action ids; far from the test-pay shift of 5000 and its targets


def products():
    """(payGameName, productName, bundleType, isDark, price, originalPrice, offers), one per
    product of every purchaser list, in the order the action ids are handed out."""
    out = []
    gem_prices = [6, 30, 68, 128, 328, 648]
    for i, p in enumerate(gem_prices):
        out.append(("gems%02d" % i, "Gems %d" % (i + 1), BT["None"], False, p, p, 0))
    for i, p in enumerate(gem_prices):
        name = "gems_03_sale" if i == 3 else "gems%02d_sale" % i
        out.append((name, "Gems %d on sale" % (i + 1), BT["None"], False, p, p, 0))
    for i, p in enumerate([6, 30, 68]):
        out.append(("newuser%02d" % i, "New player pack %d" % (i + 1), BT["NewUser"], False, p, p * 3, 0))
    out.append(("dailytimepay00", "Daily pack", BT["DailyTimePay"], False, 6, 18, 0))
    for k in KEYSTORE_ORDER:
        p = [6, 12, 30, 68, 128, 198][min(k // 4, 5)]
        out.append(("keystorepay%02d" % k, "Key store pack %d" % k, BT["KeyStorePay"], False, p, p * 2, 0))
    for k in range(18):
        p = [6, 30, 68][k // 6]
        out.append(("Darkkeystorepay%02d" % k, "Dark key store pack %d" % k, BT["DarkKeyStorePay"], True, p, p * 2, 0))
    for k in range(8):
        out.append(("stagepay%02d" % k, "Stage pack %d" % (k + 1), BT["StagePay"], False, 30, 98, 0))
    out.append(("gifttimepay00", "Timed gift pack", BT["GiftTimePay"], False, 30, 98, 0))
    for k in range(6):
        p = [68, 128][k % 2]
        out.append(("GrowthFund%02d" % k, "Growth fund %d %s" % (k // 2, ["cheap", "expensive"][k % 2]),
                    BT["GrowthFund"], False, p, p * 4, 0))
    for k in range(6):
        out.append(("passpay%02d" % k, "Battle pass chapter %d" % (k + 1), BT["PassPay"], False, 30, 98, 300))
    for k in range(6):
        out.append(("secpasspay%02d" % k, "Battle pass chapter %d second tier" % (k + 1), BT["SecPassPay"], False,
                    68, 198, 500))
    for dark in (False, True):
        for sale in (False, True):
            for k in range(4):
                name = "bundle%02d%s%s" % (k, "_dark" if dark else "", "_sale" if sale else "")
                p = [30, 68, 128, 328][k]
                out.append((name, "Bundle %d" % k, BT["Chest"], dark, p, p, 0))
    for k in range(1, 6):
        out.append(("shootup%02d" % k, "Star-up gift %d" % k, BT["ShootUp"], False, [6, 30, 68, 128, 198][k - 1],
                    [18, 98, 198, 328, 648][k - 1], 0))
    for k in range(1, 5):
        out.append(("goldGrade%02d" % k, "Gold gift %d" % k, BT["GoldGradePay"], False, [6, 30, 68, 128][k - 1],
                    [18, 98, 198, 328][k - 1], 0))
    for k in range(1, 26):
        out.append(("evoGrade%02d" % k, "Evolution gift %d" % k, BT["EvoGradePay"], False, [6, 12, 30, 68, 128][(k - 1) % 5],
                    [18, 30, 98, 198, 328][(k - 1) % 5], 0))
    for k in range(1, 4):
        out.append(("spriterRain%02d" % k, "Spirit gift %d" % k, BT["SpriterRainPay"], False, [6, 30, 68][k - 1],
                    [18, 98, 198][k - 1], 0))
    for name, dark in [("starterbundle", False), ("starterbundle_dark", True), ("starterbundle_sale", False),
                       ("starterbundle_dark_sale", True)]:
        out.append((name, "Starter bundle", BT["Starter"], dark, 6, 30, 0))
    out.append(("monthcardpay", "Month card", BT["MonthPay"], False, 30, 98, 0))
    out.append(("weekcardpay", "Week card", BT["WeekPay"], False, 12, 30, 0))
    return out


def action_ids():
    return {p[0]: FIRST_ACTION_ID + i for i, p in enumerate(products())}


def pay_config_rows():
    rows = [["action_id", "payGameName", "productName", "bundleType", "isDark", "price", "price_us",
             "originalPrice", "originalPrice_us", "offers"],
            ["int", "text", "text", "BundleTypes", "true/false", "yuan", "dollars", "yuan", "dollars", "number"],
            ["pay action id", "product id", "name shown", "delivery", "dark variant", "price", "US price",
             "full price", "US full price", "offer figure"]]
    ids = action_ids()
    for name, title, bundle, dark, price, original, offers in products():
        rows.append([ids[name], name, title, bundle, "true" if dark else "false", price, PRICE_US[price],
                     original, PRICE_US.get(original, round(original / 6.5, 2)), offers])
    return rows


def item_id(kind, seq=1):
    return (ITEM_TYPES.index(kind) + 1) * 1000 + seq


def row(kind, num, bind=-1, dark=None):
    k = ITEM_TYPES.index(kind)
    if dark is None:
        dark = 1 if kind.startswith("Dark") else 0
    return {"id": k, "num": num, "isDark": dark, "bindID": bind}


# The ShootUp hero: a yellow Rare hero (the star-up gifts raise it star by star).
SHOOTUP_HERO = 10
# Pass reward levels per chapter (the light-book records of the chapter's stage that reach them).
PASS_STEPS = 8


def pass_rows():
    rows = [["id", "chapter", "money", "secmoney", "level", "freeId", "freeNum", "payId", "payNum",
             "secpayId", "secpayNum"],
            ["int", "int", "action id", "action id", "records", "item", "int", "item", "int", "item", "int"],
            ["row", "chapter (stage + 1)", "first tier", "second tier", "records needed", "free", "amount",
             "first tier", "amount", "second tier", "amount"]]
    ids = action_ids()
    rid = 1
    for c in range(1, len(STAGES) + 1):
        levels = LEVELS_PER_STAGE[c - 1]
        for k in range(1, PASS_STEPS + 1):
            need = max(1, round(levels * k / PASS_STEPS))
            free = (item_id("Gold"), 500 * c * k) if k % 2 else (item_id("Energy"), 10)
            rows.append([rid, c, ids["passpay%02d" % (c - 1)], ids["secpasspay%02d" % (c - 1)], need,
                         free[0], free[1], item_id("Gems"), 20 * c + 10 * k, item_id("Key"), 1 + k // 3])
            rid += 1
    return rows


FUND_LEVELS = [5, 10, 15, 20, 25, 30, 35, 40]


def growth_fund_rows():
    rows = [["id", "level", "type", "cheapPrice", "expensivePrice", "freeID", "freeNum", "cheapId", "cheapNum",
             "expensiveId", "expensiveNum"],
            ["int", "XP level", "fund", "action id", "action id", "item", "int", "item", "int", "item", "int"],
            ["row", "XP level", "0 gems 1 gold 2 dark gold", "cheap tier", "expensive tier", "free", "amount",
             "cheap", "amount", "expensive", "amount"]]
    ids = action_ids()
    kinds = ["Gems", "Gold", "DarkGold"]
    scale = [10, 2000, 500]
    rid = 1
    for f in range(3):
        for n, lv in enumerate(FUND_LEVELS, 1):
            item = item_id(kinds[f])
            rows.append([rid, lv, f, ids["GrowthFund%02d" % (2 * f)], ids["GrowthFund%02d" % (2 * f + 1)],
                         item, scale[f] * n, item, scale[f] * n * 3, item, scale[f] * n * 6])
            rid += 1
    return rows


def first_pay_table():
    return [{"id": 1, "money": 0, "reward": [row("Gems", 200), row("Gold", 5000), row("Token", 5, SHOOTUP_HERO)]}]


def shoot_up_table():
    ids = []
    for g in range(1, 6):
        ids.append({"id": g, "money": [6, 30, 68, 128, 198][g - 1],
                    "reward": [row("Token", [20, 40, 80, 120, 200][g - 1], SHOOTUP_HERO), row("Gems", 60 * g)]})
    return ids


def total_pay_table():
    out = []
    for i, (money, us) in enumerate([(6, 0.99), (30, 4.99), (98, 14.99), (198, 29.99), (328, 49.99),
                                     (648, 99.99)], 1):
        out.append({"id": i, "money": money, "money_us": us,
                    "reward": [row("Gems", 50 * i * i), row("Gold", 3000 * i), row("Key", i)]})
    return out


def card_table(gems):
    return [{"id": 1, "money": 0, "reward": [row("Gems", gems)]}]


def new_user_table():
    return [{"id": i, "ordmoney": o, "money": m, "reward": [row("Gems", 100 * i), row("Gold", 5000 * i),
                                                             row("Energy", 20)]}
            for i, (o, m) in enumerate([(18, 6), (98, 30), (198, 68)], 1)]


def daily_table():
    return [{"id": 1, "reward": [row("Gems", 60), row("Energy", 30), row("Key", 1)]}]


# The discount shown on a key-store pack by its place in its period (a badge at places 1 and 2
# only above 100).
KEYSTORE_DISCOUNTS = [150, 120, 200, 250, 300, 400]
# The purchaser's product identifiers are the price list's names behind this prefix.
PRODUCT_PREFIX = "com.quillmoor.tales."


def key_store_table():
    """Light key store: ids 1-6 are the day's packs, 7-12 the week's, 13-24 the month's."""
    out = []
    for i in range(1, 25):
        period = 0 if i <= 6 else (1 if i <= 12 else 2)
        kind = ["Key", "GemKey", "SuperGemKey"][period]
        # The first pack of the day and of the week is free (no product): it is opened by a video.
        free = i in (1, 7)
        out.append({"id": i, "type": period + 1, "money": 0 if free else 6 * i, "text": i,
                    "discount": KEYSTORE_DISCOUNTS[(i - 1) % 6],
                    "payGameName": "" if free else PRODUCT_PREFIX + "keystorepay%02d" % KEYSTORE_ORDER[i - 1],
                    "reward": [row(kind, 1 + (i - 1) % 6), row("Gold", 1000 * i)]})
    return out


def dark_key_store_table():
    """Dark key store: the row's type is its period (1 day, 2 week, 3 month)."""
    out = []
    for i in range(1, 19):
        kind = ["DarkKey", "DarkGemKey", "DarkSuperGemKey"][(i - 1) // 6]
        out.append({"id": i, "type": (i - 1) // 6 + 1, "money": 6 * i, "text": i,
                    "discount": KEYSTORE_DISCOUNTS[(i - 1) % 6], "payGameName": PRODUCT_PREFIX + "Darkkeystorepay%02d" % (i - 1),
                    "reward": [row(kind, 1 + (i - 1) % 6), row("DarkGold", 500 * i)]})
    return out


def stage_pay_table():
    return [{"id": i, "money": 30, "oldmoney": 98, "stage": i, "minLevel": 4 * i, "maxLevel": 4 * i + 20,
             "reward": [row("Figurine", 20, i + 1), row("Gems", 100 * i)]} for i in range(1, 9)]


def gift_time_pay_table():
    return [{"id": 1, "money": 30, "oldmoney": 98, "stage": 1, "Level": 10, "StayTime": 48,
             "reward": [row("Gems", 300), row("Gold", 20000)]}]


def gold_grade_table():
    return [{"id": i, "money": [6, 30, 68, 128][i - 1], "reward": [row("Gold", 20000 * i * i), row("Gems", 20 * i)]}
            for i in range(1, 5)]


def evo_grade_table():
    return [{"id": i, "money": [6, 12, 30, 68, 128][(i - 1) % 5], "star": (i - 1) % 5 + 1, "colour": (i - 1) // 5,
             "reward": [row("Evo", 5 * ((i - 1) % 5 + 1), (i - 1) // 5), row("Gold", 5000 * i)]} for i in range(1, 26)]


def spriter_rain_table():
    return [{"id": i, "money": [6, 30, 68][i - 1], "time": [24, 24, 48][i - 1],
             "reward": [row("SpriterRain", 10 * i, i - 1), row("Gems", 50 * i)]} for i in range(1, 4)]


def on_line_table():
    """The online gifts (dormant in this edition): claimable after the given online seconds."""
    return [{"id": i, "duration": d, "reward": [row("Gems", 10 * i), row("Gold", 1000 * i)]}
            for i, d in enumerate([300, 900, 1800, 3600], 1)]


def pass_level_power_table(dark_levels):
    """Three team-power thresholds per level index (light from 1, dark from 1001): a team of
    about the level's need earns one star, a clearly stronger team two, a far stronger one three."""
    out = []
    for lv in range(1, BOOK_SIZE + 1):
        base = 120 + 14 * lv
        out.append({"levelID": lv, "star0": base, "star1": round(base * 1.3), "star2": round(base * 1.6)})
    for lv in range(1, dark_levels + 1):
        base = 600 + 30 * lv
        out.append({"levelID": 1000 + lv, "star0": base, "star1": round(base * 1.3), "star2": round(base * 1.6)})
    return out

# ---------------------------------------------------------------------------
def generate(root):
    w = Writer(root)
    heroes = build_heroes()
    for folder in ["data_A", "data_B", "data_C", "data_D"]:
        w.write(folder + "/datacsv/LevelDB.csv", csv_text(level_book("light", heroes)))
        w.write(folder + "/datacsv/LevelDB_Normal.csv", csv_text(level_book("normal", heroes)))
        w.write(folder + "/datacsv/ContorllerLimit.csv", csv_text(switch_rows(folder)))
        w.write(folder + "/Store/KeyStorePayDB.json", json_text(key_store_table()))
        w.write(folder + "/Store/EvoGradePayDB.json", json_text(evo_grade_table()))
        w.write(folder + "/Store/SpriterRainPayDB.json", json_text(spriter_rain_table()))
    w.write("data/datacsv/LevelDB_dark.csv", csv_text(level_book("dark", heroes)))
    w.write("data/datacsv/HeroDB.csv", csv_text(hero_rows(heroes)))
    w.write("data/datacsv/EnemyDB.csv", csv_text(enemy_rows()))
    w.write("data/datacsv/ArenaDB.csv", csv_text(arena_rows()))
    w.write("data/datacsv/StoreDB.csv", csv_text(store_rows()))
    w.write("data/datacsv/AmuletDB.csv", csv_text(amulet_rows()))
    w.write("data/datacsv/Fairy.csv", csv_text(spirit_rows()))
    w.write("data/datacsv/ActionLimit.csv", csv_text(limit_rows()))
    w.write("data/datacsv/ChestProbability.csv", csv_text(chest_rows()))
    w.write("data/datacsv/FetterDB.csv", csv_text(fetter_rows()))
    w.write("data/datacsv/DebugPayConfig.csv", csv_text(debug_pay_rows()))
    w.write("data/Store/ItemForGameDB.json", json_text(item_catalogue(heroes)))
    w.write("data/datacsv/payConfigs.csv", csv_text(pay_config_rows()))
    w.write("data/datacsv/PassPayRewardStage.csv", csv_text(pass_rows()))
    w.write("data/datacsv/GrowthFund.csv", csv_text(growth_fund_rows()))
    w.write("data/Store/FirstPayDB.json", json_text(first_pay_table()))
    w.write("data/Store/ShootUpDB.json", json_text(shoot_up_table()))
    w.write("data/Store/TotalPayDB.json", json_text(total_pay_table()))
    w.write("data/Store/MonthCardPayDB.json", json_text(card_table(2000)))
    w.write("data/Store/WeekCardPayDB.json", json_text(card_table(1000)))
    w.write("data/Store/NewUserRewardDB.json", json_text(new_user_table()))
    w.write("data/Store/DailyTimePayDB.json", json_text(daily_table()))
    w.write("data/Store/DarkKeyStorePayDB.json", json_text(dark_key_store_table()))
    w.write("data/Store/StagePayDB.json", json_text(stage_pay_table()))
    w.write("data/Store/GiftTimePayDB.json", json_text(gift_time_pay_table()))
    w.write("data/Store/GoldGradePayDB.json", json_text(gold_grade_table()))
    w.write("data/Store/OnLineDB.json", json_text(on_line_table()))
    dark_levels = len(level_book("dark", heroes)) - 3
    w.write("data/Store/PassLevelPowerDB.json", json_text(pass_level_power_table(dark_levels)))
    texts = gen_texts.build(dict(heroes=heroes, kinds=KINDS, stages=STAGES, colours=COLOURS,
                                 classes=CLASSES, tiers=TIERS, item_types=ITEM_TYPES,
                                 ingredients=ING_COLUMNS, gemstones=GEMSTONES,
                                 spirit_stages=len(SPIRIT_NAMES), items=item_catalogue(heroes)))
    for lang, table in texts.items():
        w.write("localization/%s.json" % lang, json.dumps(table, ensure_ascii=False, indent=1,
                                                          sort_keys=True) + "\n")
    return w.written


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.join(here, "..", "resources"))
    args = ap.parse_args()
    for rel in generate(os.path.abspath(args.out)):
        print(rel)


if __name__ == "__main__":
    main()
