#!/usr/bin/env python3
"""Writes the progression screens' layouts under content/UI/Progression and the section
content/Scene/Progression.json. Run from the repository root; the JSON it writes is committed, so
edit this script and run it again rather than editing those files by hand."""
import json, os, sys

COMMON = os.path.exists("content/UI/Common/Panel.json")
PANEL = "#1E2A3AE6"; ACCENT = "#F5B42A"; GOOD = "#4CC35A"; BAD = "#E2483D"; TEXT = "#FFFFFF"; DARK = "#0F1722"
ROUND = "Shapes/RoundedRect"
CIRCLE = "Shapes/Circle"
MAPART = os.path.exists("content/sprites/Map/PinLocked.png")
def mapsprite(name):
    if MAPART: return "Map/" + name
    return {"Background": "Shapes/Square", "PinLocked": "Shapes/Circle", "PinPassed": "Shapes/Circle", "PinHighlight": "Shapes/Ring",
            "TrailDotOff": "Shapes/Circle", "TrailDotOn": "Icons/Dot"}[name]

class Ref:
    def __init__(self, node, comp=None): self.node, self.comp = node, comp
    def json(self):
        d = {"ref": self.node.path()}
        if self.comp: d["component"] = self.comp
        return d

class Node:
    def __init__(self, name, comps=None, children=None, active=True, rotation=None):
        self.name, self.comps, self.children, self.active, self.rotation = name, comps or [], [], active, rotation
        self.parent = None
        for c in children or []: self.add(c)
    def add(self, child):
        child.parent = self; self.children.append(child); return child
    def path(self):
        if self.parent is None: return ""
        p = self.parent.path()
        return self.name if p == "" else p + "/" + self.name
    def json(self):
        d = {"name": self.name, "layer": "UI"}
        if not self.active: d["active"] = False
        if self.rotation: d["rotation"] = self.rotation
        d["components"] = [conv(c) for c in self.comps]
        if self.children: d["children"] = [c.json() for c in self.children]
        return d

def conv(v):
    if isinstance(v, Ref): return v.json()
    if isinstance(v, dict): return {k: conv(x) for k, x in v.items()}
    if isinstance(v, list): return [conv(x) for x in v]
    if callable(v): return conv(v())
    return v

def rt(pos=(0, 0), size=(100, 100), amin=None, amax=None, pivot=None):
    d = {"type": "UI.RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if amin: d["anchorMin"] = list(amin)
    if amax: d["anchorMax"] = list(amax)
    if pivot: d["pivot"] = list(pivot)
    return d
def stretch(): return rt((0, 0), (0, 0), (0, 0), (1, 1))
def img(color="#FFFFFF", sprite=None, **kw):
    d = {"type": "UI.Image", "color": color}
    if sprite: d["sprite"] = sprite
    if sprite and sprite == ROUND: d["imageType"] = "Sliced"
    d.update(kw); return d
def lab(text, size=40, bold=False, align="MiddleCenter", color=TEXT, wrap=False):
    d = {"type": "UI.Label", "text": text, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "raycastTarget": False}
    d["wordWrap"] = wrap
    return d

def text(name, t, pos, size, fs=40, bold=False, align="MiddleCenter", color=TEXT, wrap=False):
    return Node(name, [rt(pos, size), lab(t, fs, bold, align, color, wrap)])
def icon(name, sprite, pos, size, color="#FFFFFF", active=True):
    return Node(name, [rt(pos, size), img(color, sprite, preserveAspect=True, raycastTarget=False)], active=active)
class Instance(Node):
    """An instance of another template, placed and sized by an override of its root."""
    def __init__(self, name, prefab, pos, size):
        super().__init__(name)
        self.prefab, self.pos, self.size = prefab, pos, size
    def json(self):
        d = {"prefab": self.prefab, "name": self.name,
             "overrides": {"": {"UI.RectTransform": {"anchoredPosition": list(self.pos), "sizeDelta": list(self.size)}}}}
        if self.children: d["children"] = [c.json() for c in self.children]
        return d

def panel(name, pos, size, color=PANEL):
    if COMMON and color == PANEL: return Instance(name, "UI/Common/Panel", pos, size)
    return Node(name, [rt(pos, size), img(color, ROUND)])
def button(name, caption, pos, size, color=ACCENT, sprite_icon=None, fs=44, active=True, pulse=False):
    """A raised button: a light rim around a coloured face. A pulsing button (one whose screen tints
    it) tints the rim, others tint the face so that a disabled one greys out."""
    n = Node(name, [rt(pos, size)], active=active)
    n.comps.append(img("#FFFFFF", ROUND))
    face = n.add(Node("Face", [rt((0, 0), (size[0] - 12, size[1] - 12)), img(color, ROUND)]))
    n.comps.append({"type": "UI.Button", "targetGraphic": Ref(n if pulse else face, "UI.Image")})
    w, h = size
    if sprite_icon:
        left = -w / 2 + h * 0.9
        right = w / 2 - 14
        n.add(icon("Icon", sprite_icon, (-w / 2 + h * 0.5, 0), (h * 0.55, h * 0.55)))
        if caption:
            n.add(text("Label", caption, ((left + right) / 2, 0), (right - left, h - 16), fs, True))
    elif caption:
        n.add(text("Label", caption, (0, 0), (w - 20, h - 16), fs, True))
    return n
def close_button(pos):
    n = Node("Close", [rt(pos, (96, 96)), img(BAD, CIRCLE)])
    n.comps.append({"type": "UI.Button", "targetGraphic": Ref(n, "UI.Image")})
    n.add(icon("Icon", "Icons/Close", (0, 0), (56, 56)))
    return n
def badge(name, pos):
    n = Node(name, [rt(pos, (44, 44)), img(BAD, CIRCLE, raycastTarget=False)], active=False)
    n.add(text("Mark", "!", (0, 0), (44, 44), 32, True))
    return n

def popup(name, view_type, vm_type, content_size, title, view_fields, vm_fields=None, extra_components=()):
    """A popup root: view and view-model on it, a dimmer, an input blocker and the content panel."""
    root = Node(name, [stretch()])
    bg = root.add(Node("Background", [stretch(), img("#000000A6")], active=False))
    blocker = root.add(Node("Blocker", [stretch(), img("#00000000")], active=False))
    content = root.add(Node("Content", [rt((0, 0), content_size)], active=False))
    body = content.add(panel("Panel", (0, 0), content_size))
    w, h = content_size
    if title:
        ribbon = content.add(Node("Ribbon", [rt((0, h / 2 - 10), (min(w - 120, 640), 110)), img(ACCENT, ROUND)]))
        ribbon.add(text("Title", title, (0, 0), (min(w - 160, 600), 100), 60, True))
    view = {"type": view_type, "backgroundBlocker": Ref(bg), "screenBlocker": Ref(blocker), "contentRoot": Ref(content),
            "openAnimation": {"open": True, "useTimeScale": False, "duration": 0.25, "easeMode": "OutBack"},
            "closeAnimation": {"open": False, "useTimeScale": False, "duration": 0.15, "easeMode": "InBack"}}
    root.comps.append(view)
    vm = {"type": vm_type, "view": Ref(root, view_type)}
    root.comps.append(vm)
    for c in extra_components: root.comps.append(c)
    return root, content, body, view, vm

def write(path, node):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node.json(), f, indent=1)
        f.write("\n")

# ---------------------------------------------------------------- victory
def victory():
    root, c, body, view, vm = popup("Victory", "Views.VictoryView", "ViewModels.VictoryViewModel", (960, 940), "VICTORY", {})
    c.add(icon("Stars", "Icons/Stars", (0, 315), (300, 100), ACCENT))
    rows = [("LevelComplete", "Level complete", "Icons/Flag", "+1000", 205),
            ("HeadShots", "Head shots", "Icons/Headshot", "+ 0", 125),
            ("Explosions", "Explosions", "Icons/Explosion", "+ 0", 45),
            ("Kills", "Kills", "Icons/Skull", "+0", -35)]
    labels = {}
    for name, caption, ic, val, y in rows:
        r = c.add(Node(name, [rt((0, y), (820, 70)), img("#FFFFFF14", ROUND)]))
        r.add(icon("Icon", ic, (-370, 0), (56, 56)))
        r.add(text("Caption", caption, (-120, 0), (420, 64), 38, False, "MiddleLeft"))
        labels[name] = r.add(text("Value", val, (300, 0), (200, 64), 40, True, "MiddleRight"))
    total = c.add(Node("Earned", [rt((0, -128), (820, 90)), img("#F5B42A33", ROUND)]))
    total.add(icon("Coin", "Icons/Coin", (-370, 0), (72, 72)))
    total.add(text("Caption", "Coins earned", (-120, 0), (420, 80), 44, True, "MiddleLeft"))
    earned = total.add(text("Value", "+ 0", (290, 0), (220, 80), 52, True, "MiddleRight", ACCENT))
    piggy = c.add(Node("Piggy", [rt((0, -225), (820, 100))]))
    piggy.add(icon("Icon", "Icons/PiggyBank", (-370, 0), (90, 90), "#F7A8C4"))
    bar = piggy.add(Node("Bar", [rt((20, 0), (520, 44)), img(DARK, ROUND)]))
    fill = bar.add(Node("Fill", [stretch(), img(GOOD, ROUND, imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                                                 fillAmount=0.0, raycastTarget=False)]))
    current = bar.add(text("Current", " 0", (-110, 0), (240, 44), 32, True, "MiddleLeft"))
    target = bar.add(text("Target", " 500", (150, 0), (200, 44), 32, True, "MiddleRight"))
    share = piggy.add(text("Share", "+ 25", (360, 0), (120, 60), 36, True, "MiddleRight", ACCENT))
    share.add(icon("Diamond", "Icons/Diamond", (80, 0), (40, 40)))
    best = c.add(text("BestDistance", "Best Distance : 0.00 m", (0, -292), (800, 44), 32, False, "MiddleCenter", "#FFFFFFB3"))
    multiply_box = c.add(Node("Multiply", [rt((-220, -385), (400, 110))]))
    multiply = multiply_box.add(button("Button", "x2", (0, 0), (400, 110), GOOD, "Icons/Video", 56, pulse=True))
    cont = c.add(button("Continue", "CONTINUE", (220, -385), (400, 110), ACCENT, None, 52))
    hint = c.add(Node("PiggyHint", [rt((0, 0), (900, 820)), img("#000000CC", ROUND)], active=False))
    hint.add(icon("Piggy", "Icons/PiggyBank", (0, 160), (260, 260), "#F7A8C4"))
    hint.add(text("Text", "Every victory fills your piggy bank with diamonds. Break it open when it is full!",
                  (0, -60), (760, 200), 40, False, "MiddleCenter", TEXT, True))
    gotit = hint.add(button("GotIt", "GOT IT", (0, -260), (360, 110), GOOD))
    view.update({"earnedMoneyIndicator": Ref(earned, "UI.Label"), "moneyBoxIndicator": Ref(share, "UI.Label"),
                 "targetmMneyBoxIndicator": Ref(target, "UI.Label"), "currentMoneyBoxIndicator": Ref(current, "UI.Label"),
                 "headMoneyIndicator": Ref(labels["HeadShots"], "UI.Label"), "exMoneyIndicator": Ref(labels["Explosions"], "UI.Label"),
                 "completeIndicator": Ref(labels["LevelComplete"], "UI.Label"), "bestDistance": Ref(best, "UI.Label"),
                 "totalDeadCount": Ref(labels["Kills"], "UI.Label"), "piggyLoading": Ref(fill, "UI.Image"),
                 "multiplyRewardAdButtonContainer": Ref(multiply_box, "Transform"),
                 "multiplyRewardAdButton": Ref(multiply, "UI.Button"), "continueButton": Ref(cont, "UI.Button"),
                 "tutorialGotItButton": Ref(gotit, "UI.Button"), "piggyTutorial": Ref(hint)})
    return root

# ---------------------------------------------------------------- defeat
def defeat():
    root, c, body, view, vm = popup("Defeat", "Views.DefeatView", "ViewModels.DefeatViewModel", (900, 760), "MISSION FAILED", {})
    c.add(icon("HeartEmpty", "Icons/HeartEmpty", (0, 130), (300, 300), "#FFFFFF40"))
    heart = c.add(Node("Heart", [rt((0, 130), (300, 300)), img(BAD, "Icons/Heart", imageType="Filled", fillMethod="Vertical",
                                                                  fillOrigin=0, fillAmount=1.0, preserveAspect=True,
                                                                  raycastTarget=False)]))
    health = c.add(text("HealthText", "You did not complete the mission", (0, -80), (800, 60), 38, False, "MiddleCenter", "#FFFFFFCC"))
    bullets = c.add(text("BulletText", "Out of ammunition", (0, -80), (800, 60), 38, False, "MiddleCenter", "#FFFFFFCC"))
    bullets.active = False
    cont = c.add(button("Continue", "CONTINUE", (0, -200), (520, 130), GOOD, "Icons/Video", 52, pulse=True))
    retry = c.add(button("Retry", "RETRY", (0, -320), (360, 100), "#5A6B80", "Icons/Retry", 40))
    view.update({"heartIndicator": Ref(heart, "UI.Image"), "continueAdButton": Ref(cont, "UI.Button"),
                 "retryButton": Ref(retry, "UI.Button"), "healthText": Ref(health), "bulletText": Ref(bullets)})
    return root

# ---------------------------------------------------------------- missions
def missions():
    root, c, body, view, vm = popup("Missions", "Views.MissionView", "ViewModels.MissionViewModel", (960, 820), "MISSIONS", {})
    c.add(icon("Weapon", "Icons/SniperRifle", (0, 260), (420, 120)))
    refs = {}
    for key, caption, ic, y, pays in [("dead", "Kill enemies", "Icons/Skull", 100, "Icons/Coin"),
                                      ("headShot", "Head shots", "Icons/Headshot", -85, "Icons/Diamond"),
                                      ("explosion", "Blow things up", "Icons/Explosion", -270, "Icons/Coin")]:
        row = c.add(Node(key.capitalize() + "Mission", [rt((0, y), (880, 170)), img("#FFFFFF14", ROUND)]))
        row.add(icon("Icon", ic, (-380, 0), (90, 90)))
        row.add(text("Caption", caption, (-150, 40), (360, 60), 38, True, "MiddleLeft"))
        cur = row.add(text("Current", "0", (-240, -30), (100, 60), 36, True, "MiddleRight", ACCENT))
        row.add(text("Slash", "/", (-175, -30), (30, 60), 36, False))
        mx = row.add(text("Max", "5", (-110, -30), (100, 60), 36, True, "MiddleLeft"))
        rew = row.add(text("Reward", "+0", (90, 40), (180, 60), 38, True, "MiddleRight", ACCENT))
        row.add(icon("Pays", pays, (205, 40), (48, 48)))
        plain = row.add(button("Claim", "CLAIM", (110, -40), (200, 76), ACCENT, None, 34))
        ad = row.add(button("ClaimVideo", "x2", (335, 0), (200, 110), GOOD, "Icons/Video", 44))
        refs[key] = (cur, mx, rew, plain, ad, row)
    close = c.add(close_button((440, 370)))
    view.update({"closeButton": Ref(close, "UI.Button"),
                 "sniperrewardDead": 1000, "sniperrewardHead": 5, "sniperrewardExplosion": 1500,
                 "assaultrewardDead": 800, "assaultrewardHead": 3, "assaultrewardExplosion": 1200,
                 "grenaderewardDead": 900, "grenaderewardHead": 4, "grenaderewardExplosion": 1000,
                 "headShotButton": Ref(refs["headShot"][3], "UI.Button"), "explosionButton": Ref(refs["explosion"][3], "UI.Button"),
                 "deadButton": Ref(refs["dead"][3], "UI.Button"), "adHeadShotButton": Ref(refs["headShot"][4], "UI.Button"),
                 "adExplosionButton": Ref(refs["explosion"][4], "UI.Button"), "adDeadButton": Ref(refs["dead"][4], "UI.Button"),
                 "headShotCurrentValue": Ref(refs["headShot"][0], "UI.Label"), "headShotMaxValue": Ref(refs["headShot"][1], "UI.Label"),
                 "explosionCurrentValue": Ref(refs["explosion"][0], "UI.Label"), "explosionMaxValue": Ref(refs["explosion"][1], "UI.Label"),
                 "deadCurrentValue": Ref(refs["dead"][0], "UI.Label"), "deadMaxValue": Ref(refs["dead"][1], "UI.Label"),
                 "rewardDeadValue": Ref(refs["dead"][2], "UI.Label"), "rewardHeadValue": Ref(refs["headShot"][2], "UI.Label"),
                 "rewardExplosionValue": Ref(refs["explosion"][2], "UI.Label"), "headShotPanel": Ref(refs["headShot"][5])})
    vm.update({"SniperHeadMaxValue": 3, "SniperExplosionMaxValue": 4, "SniperDeadMaxValue": 6,
               "GrenadeHeadMaxValue": 5, "GrenadeExplosionMaxValue": 5, "GrenadeDeadMaxValue": 8,
               "AssultHeadMaxValue": 6, "AssultExplosionMaxValue": 5, "AssultDeadMaxValue": 10})
    return root

# ---------------------------------------------------------------- daily reward
def daily():
    root, c, body, view, vm = popup("DailyReward", "Views.DailyRewardView", "ViewModels.DailyRewardViewModel", (980, 940), "DAILY REWARD", {})
    slots, pics = [], []
    for i in range(7):
        day = i + 1
        if day < 7:
            x = -320 + (i % 3) * 320; y = 200 - (i // 3) * 235; w, h = 300, 220
        else:
            x, y, w, h = 0, -255, 620, 190
        coins = [500, 0, 1000, 0, 2000, 0, 5000][i]; dia = [0, 5, 0, 10, 0, 20, 0][i]
        s = c.add(Node("Day%d" % day, [rt((x, y), (w, h)), img("#FFFFFF", ROUND)]))
        s.add(Node("Tint", [stretch(), img("#2C3E55", ROUND, raycastTarget=False)]))
        s.add(text("Day", "DAY %d" % day, (0, h / 2 - 30), (w - 20, 44), 32, True))
        fx = s.add(icon("Fx", "Icons/Sparkles", (0, 0), (w * 0.8, h * 0.8), "#F5B42A80", active=False))
        pic = s.add(icon("Picture", "Icons/CoinPile" if coins else "Icons/DiamondPile", (0, 5), (110, 110)))
        info = s.add(text("Info", "+%d" % (coins or dia), (0, -h / 2 + 32), (w - 20, 48), 36, True, "MiddleCenter", ACCENT))
        tick = s.add(icon("Tick", "Icons/Check", (w / 2 - 40, h / 2 - 40), (64, 64), GOOD, active=False))
        s.comps.append({"type": "Datas.DailyCoinItemData"})
        s.comps.append({"type": "Models.DailyRewardItemModel", "dailyRewardItemData": {"asset": "Daily/Day_%d" % day},
                        "okImage": Ref(tick, "UI.Image"), "infoText": Ref(info, "UI.Label"),
                        "thumbail": Ref(pic, "UI.Image"), "fxObject": Ref(fx)})
        slots.append(Ref(s, "Models.DailyRewardItemModel")); pics.append(Ref(pic, "UI.Image"))
    take = c.add(button("Take", "TAKE", (-200, -395), (340, 100), ACCENT, pulse=True))
    ad = c.add(button("TakeVideo", "x2", (200, -395), (340, 100), GOOD, "Icons/Video", 48, pulse=True))
    cd = c.add(Node("Countdown", [rt((0, 345), (400, 50))]))
    cd.add(icon("Clock", "Icons/Clock", (-150, 0), (44, 44)))
    cdl = cd.add(text("Time", "00:00:00", (30, 0), (300, 50), 36, True, "MiddleLeft"))
    cd.comps.append({"type": "Managers.CountDownManager", "countDownText": Ref(cdl, "UI.Label")})
    close = c.add(close_button((450, 430)))
    view.update({"dailyRewardItemsDataList": slots, "dailyRewardImages": pics, "closeButton": Ref(close, "UI.Button"),
                 "takeRewardButton": Ref(take, "UI.Button"), "countDownText": Ref(cd, "Managers.CountDownManager"),
                 "adRewardButton": Ref(ad, "UI.Button")})
    return root

# ---------------------------------------------------------------- rank-up
RANKS = [(0, "Rank_0"), (5, "Rank_5"), (10, "Rank_10"), (20, "Rank_20"), (35, "Rank_35"), (50, "Rank_50"), (75, "Rank_75"), (100, "Rank_100")]
def rankup():
    root, c, body, view, vm = popup("RankUp", "Views.RankUpView", "ViewModels.RankUpViewModel", (900, 700), "RANK UP!", {})
    mask = c.add(Node("Badges", [rt((0, 20), (800, 400)), {"type": "UI.RectMask"}]))
    def badge_node(name, x):
        b = mask.add(Node(name, [rt((x, 0), (360, 380))]))
        b.add(Node("Disc", [rt((0, 40), (260, 260)), img(ACCENT, CIRCLE, raycastTarget=False)]))
        ic = b.add(icon("Icon", "Icons/Medal", (0, 40), (180, 180)))
        tx = b.add(text("Name", "CADET", (0, -140), (360, 70), 52, True))
        b.comps.append({"type": "Views.RankView", "_icon": Ref(ic, "UI.Image"), "_text": Ref(tx, "UI.Label")})
        return b
    old = badge_node("OldRank", 0)
    new = badge_node("NewRank", 1500)
    close = c.add(button("Close", "GREAT!", (0, -260), (380, 110), GOOD, None, 48, active=False))
    view.update({"_closeButton": Ref(close, "UI.Button"), "_oldRankContainer": Ref(old, "Views.RankView"),
                 "_newRankContainer": Ref(new, "Views.RankView")})
    return root

# ---------------------------------------------------------------- leaderboard
LEAGUES = ["Bronze", "Silver", "Gold", "Platinum", "Diamond", "Master", "Champion", "Legend"]
def leaderboard():
    root, c, body, view, vm = popup("LeaderBoard", "Views.LeaderBoardView", "ViewModels.LeaderBoardViewModel", (1000, 980), None, {})
    head = c.add(Node("Header", [rt((0, 400), (940, 150)), img("#F5B42A33", ROUND)]))
    limg = head.add(icon("LeagueImage", "Leagues/Bronze", (-380, 0), (130, 130)))
    ltxt = head.add(text("LeagueName", "Bronze League", (-40, 20), (520, 70), 52, True, "MiddleLeft"))
    notif = head.add(Node("Promoted", [rt((-40, -40), (300, 44)), img(GOOD, ROUND, raycastTarget=False)], active=False))
    notif.add(text("Text", "PROMOTED!", (0, 0), (290, 44), 30, True))
    leagues_btn = head.add(button("Leagues", "", (390, 0), (120, 120), "#5A6B80", None))
    leagues_btn.add(icon("Icon", "Icons/Trophy", (0, 0), (80, 80)))
    viewport = c.add(Node("Board", [rt((0, 40), (940, 560)), img(DARK, ROUND), {"type": "UI.RectMask"}]))
    # Tall enough for the fifty rows at their pitch, so the board can be dragged to any place.
    rows = viewport.add(Node("Rows", [rt((0, 0), (940, 50 * 175)),
                                        {"type": "UI.VerticalLayoutGroup", "spacing": 175, "childAlignment": "MiddleCenter",
                                         "childForceExpandWidth": False,
                                         "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}]))
    viewport.comps.append({"type": "UI.ScrollRect", "content": Ref(rows, "UI.RectTransform"),
                           "viewport": Ref(viewport, "UI.RectTransform"), "horizontal": False, "vertical": True})
    markers = []
    mp = c.add(Node("LeaguesMap", [rt((0, -290), (940, 100))]))
    for i, name in enumerate(LEAGUES):
        m = mp.add(Node(name, [rt((-420 + i * 120, 0), (100, 100)), img("#FFFFFF1A", CIRCLE)]))
        m.comps.append({"type": "UI.Button", "targetGraphic": Ref(m, "UI.Image"), "interactable": False})
        m.add(icon("Badge", "Leagues/" + name, (0, 0), (80, 80)))
        markers.append(Ref(m))
    ind = c.add(Node("MapMarker", [rt((0, 60), (60, 30))]))
    ind.add(icon("Arrow", "Icons/ArrowRight", (0, 0), (40, 40), ACCENT))
    ind.children[0].rotation = [0, 0, -90]
    rr = c.add(button("Reward", "", (-220, -410), (380, 110), ACCENT))
    rrt = rr.add(text("Amount", "0", (-30, 0), (200, 100), 48, True, "MiddleRight"))
    rr.add(icon("Diamond", "Icons/Diamond", (110, 0), (64, 64)))
    ra = c.add(button("RewardVideo", "", (220, -410), (380, 110), GOOD, pulse=True))
    ra.add(icon("Video", "Icons/Video", (-130, 0), (64, 64)))
    rat = ra.add(text("Amount", "0", (10, 0), (180, 100), 48, True, "MiddleRight"))
    ra.add(icon("Diamond", "Icons/Diamond", (130, 0), (64, 64)))
    close = c.add(close_button((460, 460)))
    view.update({"leaderBoardList": Ref(rows, "UI.VerticalLayoutGroup"), "closeButton": Ref(close, "UI.Button"),
                 "elementsRoot": Ref(rows, "UI.RectTransform"), "leagueText": Ref(ltxt, "UI.Label"),
                 "rankRewardText": Ref(rrt, "UI.Label"), "rankAdsRewardText": Ref(rat, "UI.Label"),
                 "leagueImage": Ref(limg, "UI.Image"), "leagueMapInd": Ref(ind, "UI.RectTransform"),
                 "leaguesButton": Ref(leagues_btn, "UI.Button"), "rankRewardButton": Ref(rr, "UI.Button"),
                 "rankAdRewardButton": Ref(ra, "UI.Button"), "notification": Ref(notif)})
    vm.update({"maxFakePlayer": 50,
               "leaderBoardItemElementPrefab": {"template": "UI/Progression/LeaderBoardOpponentRow"},
               "leaderBoardItemPlayerPrefab": {"template": "UI/Progression/LeaderBoardPlayerRow"},
               "allLeagues": {str(i): {"asset": "Leagues/League_%d" % i} for i in range(8)},
               "LeagueMapInd": markers})
    return root

# ---------------------------------------------------------------- target list
def targets():
    root, c, body, view, vm = popup("Targets", "Views.TargetView", "ViewModels.TargetViewModel", (1000, 900), "TARGETS", {})
    scroll = c.add(Node("Scroll", [rt((0, -20), (940, 420)), img("#0F172299", ROUND), {"type": "UI.RectMask"}]))
    items = scroll.add(Node("Items", [rt((20, 0), (16 * 225, 360), (0, 0.5), (0, 0.5), (0, 0.5)),
                                        {"type": "UI.HorizontalLayoutGroup", "spacing": 15, "childAlignment": "MiddleLeft", "childForceExpandWidth": False,
                                         "childForceExpandHeight": False, "childControlWidth": False,
                                         "childControlHeight": False}]))
    c.add(text("Hint", "Reach these levels to open their mission boxes", (0, -320), (900, 60), 36, False,
               "MiddleCenter", "#FFFFFFB3"))
    close = c.add(close_button((460, 410)))
    view.update({"closeButton": Ref(close, "UI.Button"), "targetElement": {"template": "UI/Progression/TargetEntry"},
                 "fakeElement": {"template": "UI/Progression/TargetPlaceholder"}, "itemsRoot": Ref(items)})
    return root

# ---------------------------------------------------------------- level map
def level_map(slots=10):
    root = Node("LevelMap", [stretch()], active=False)
    root.add(Node("Backdrop", [stretch(), img("#8EC9E8")]))
    scroll = root.add(Node("Scroll", [rt((0, 0), (1000, 0), (0.5, 0), (0.5, 1))]))
    viewport = scroll.add(Node("Viewport", [stretch(), img("#FFFFFF01"), {"type": "UI.RectMask"}]))
    content_h = 3000
    content = viewport.add(Node("Map", [rt((0, 0), (1000, content_h), (0.5, 0), (0.5, 0), (0.5, 0)),
                                        img("#FFFFFF" if MAPART else "#7A9A4E", mapsprite("Background"))]))
    scroll.comps.append({"type": "UI.ScrollRect", "content": Ref(content, "UI.RectTransform"),
                         "viewport": Ref(viewport, "UI.RectTransform"), "horizontal": False, "vertical": False})
    pins = {}
    xs = [0, 260, 120, -200, -300, -60, 220, 300, 40, -240]
    def pin(name, x, y, parent):
        p = parent.add(Node(name, [rt((x, y), (150, 150))]))
        hl = p.add(Node("Highlight", [rt((0, 0), (230, 230)), img("#FFFFFF", mapsprite("PinHighlight"), raycastTarget=False)], active=False))
        face = p.add(Node("Face", [rt((0, 0), (150, 150)), img("#FFFFFF" if MAPART else "#3F5B3A", mapsprite("PinLocked"))]))
        txt = p.add(text("Number", "1", (0, 6), (140, 80), 56, True))
        diff = p.add(icon("Passed", "Icons/Check", (50, -50), (56, 56), "#FFFFFF", active=False))
        mi = p.add(Node("MissionBox", [rt((-70, 60), (80, 80))], active=False))
        mic = mi.add(Node("Icon", [rt((0, 0), (80, 80)), img("#FFFFFF", "Icons/Chest", preserveAspect=True)]))
        mic.comps.append({"type": "Elements.OnOffIndicator", "image": Ref(mic, "UI.Image"),
                          "notPassed": "Icons/Chest", "passed": "Icons/ChestOpen"})
        li = p.add(Node("LootBox", [rt((70, 60), (80, 80))], active=False))
        lic = li.add(Node("Icon", [rt((0, 0), (80, 80)), img("#FFFFFF", "Icons/LootBox", preserveAspect=True)]))
        lic.comps.append({"type": "Elements.OnOffIndicator", "image": Ref(lic, "UI.Image"),
                          "notPassed": "Icons/LootBox", "passed": "Icons/ChestOpen"})
        p.comps.append({"type": "Views.LevelPinView", "image": Ref(face, "UI.Image"), "notPassed": mapsprite("PinLocked"),
                        "passed": mapsprite("PinPassed"), "levelTextView": Ref(txt, "UI.Label"), "lootBoxIndicator": Ref(li),
                        "lootBoxIcon": Ref(lic, "Elements.OnOffIndicator"), "missionIndicator": Ref(mi),
                        "missionBoxIcon": Ref(mic, "Elements.OnOffIndicator"), "difficultyIndicator": Ref(diff)})
        return p, hl
    def dots(parent, frm, to, n=3):
        out = []
        for k in range(n):
            t = 0.32 + 0.36 * k / max(1, n - 1)
            x = frm[0] + (to[0] - frm[0]) * t; y = frm[1] + (to[1] - frm[1]) * t
            d = parent.add(Node("Dot%d" % k, [rt((x, y), (36, 36)), img("#FFFFFF" if MAPART else ACCENT, mapsprite("TrailDotOff"), raycastTarget=False)]))
            d.comps.append({"type": "Elements.OnOffIndicator", "image": Ref(d, "UI.Image"),
                            "notPassed": mapsprite("TrailDotOff"), "passed": mapsprite("TrailDotOn")})
            out.append(Ref(d, "Elements.OnOffIndicator"))
        return out
    trail = content.add(Node("Trail", [rt((0, 0), (1000, content_h), (0.5, 0), (0.5, 0), (0.5, 0))]))
    step = (content_h - 600) / slots
    prev = (0, 120)
    loop_pin, loop_hl = pin("LoopBack", prev[0], prev[1] - content_h / 2, trail)
    loop = {"scroll": 0.0, "highlight": Ref(loop_hl), "pinView": Ref(loop_pin, "Views.LevelPinView"), "indicators": []}
    tp = {}
    for i in range(slots):
        pos = (xs[i % len(xs)], 400 + i * step)
        p, hl = pin("Pin%d" % (i + 1), pos[0], pos[1] - content_h / 2, trail)
        ind = dots(trail, (prev[0], prev[1] - content_h / 2), (pos[0], pos[1] - content_h / 2)) if i > 0 or True else []
        prev = pos
        tp[str(i)] = {"scroll": round(max(0.0, min(1.0, (pos[1] - 540) / (content_h - 1080))), 3), "highlight": Ref(hl),
                      "pinView": Ref(p, "Views.LevelPinView"), "indicators": ind}
    loop["indicators"] = []
    hud = root.add(Node("Hud", [stretch()]))
    cap = hud.add(Node("LevelCaption", [rt((0, -70), (520, 100), (0.5, 1), (0.5, 1)), img(PANEL, ROUND)]))
    captxt = cap.add(text("Text", "LEVEL 1", (0, 0), (500, 90), 56, True))
    cont = hud.add(button("Continue", "PLAY", (0, 200), (460, 140), GOOD, "Icons/Play", 64))
    cont.comps[0].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0]})
    def side(name, sprite, y, left=True, color="#5A6B80"):
        b = hud.add(Node(name, [rt((100 if left else -100, y), (140, 140), (0 if left else 1, 0.5), (0 if left else 1, 0.5)),
                                img(color, CIRCLE)]))
        b.comps.append({"type": "UI.Button", "targetGraphic": Ref(b, "UI.Image")})
        b.add(icon("Icon", sprite, (0, 0), (90, 90)))
        return b
    shop = side("Shop", "Icons/Shop", 240, True, ACCENT)
    missions_b = side("Missions", "Icons/Target", 70, True)
    daily_b = side("Daily", "Icons/Calendar", -100, True)
    board = side("LeaderBoard", "Icons/Podium", 240, False)
    noads = side("NoAds", "Icons/NoAds", 70, False, ACCENT)
    reward = side("GetReward", "Icons/Video", -100, False, GOOD)
    reward.add(text("Amount", "+10", (0, -86), (160, 40), 32, True))
    mission_pic = hud.add(Node("CurrentMission", [rt((-100, -290), (140, 140), (1, 0.5), (1, 0.5)),
                                                   img("#FFFFFF", "Icons/Chest", preserveAspect=True)]))
    mission_pic.comps.append({"type": "UI.Button", "targetGraphic": Ref(mission_pic, "UI.Image")})
    mission_text = mission_pic.add(text("Text", "NEXT TARGET", (-20, -90), (220, 40), 26, True))
    badges = {n: b.add(badge("Badge", (50, 50))) for n, b in [("leader", board), ("daily", daily_b), ("mission", missions_b)]}
    def hint(name, target_y, left, msg):
        h = hud.add(Node(name, [rt((375 if left else -375, target_y), (380, 120), (0 if left else 1, 0.5), (0 if left else 1, 0.5)),
                                img(ACCENT, ROUND, raycastTarget=False)], active=False))
        h.add(text("Text", msg, (0, 0), (360, 110), 34, True, "MiddleCenter", DARK, True))
        return h
    shop_hint = hint("ShopHint", 240, True, "New weapons in the shop!")
    mission_hint = hint("MissionHint", 70, True, "Claim your mission rewards!")
    root.comps.append({"type": "Views.MapView", "shopButton": Ref(shop, "UI.Button"), "continueButton": Ref(cont, "UI.Button"),
                       "noAdsButton": Ref(noads, "UI.Button"), "dailyRewardButton": Ref(daily_b, "UI.Button"),
                       "MissionButton": Ref(missions_b, "UI.Button"), "GetRewardButton": Ref(reward, "UI.Button"),
                       "leaderBoardButton": Ref(board, "UI.Button"), "mapScrollRect": Ref(scroll, "UI.ScrollRect"),
                       "trailPoints": tp, "loopBackPinTrail": loop, "defaultMissionImg": "Icons/Chest",
                       "currentMission": Ref(mission_pic, "UI.Image"), "currentMissionText": Ref(mission_text, "UI.Label"),
                       "currentLevelText": Ref(captxt, "UI.Label"), "leaderNotificationObje": Ref(badges["leader"]),
                       "DailyNotificationObje": Ref(badges["daily"]), "MissionNotificationObje": Ref(badges["mission"]),
                       "missionTutorialPanel": Ref(mission_hint), "shopTutorialPanel": Ref(shop_hint)})
    return root

SCREENS = [("VictoryPopup", "Victory"), ("DefeatPopup", "Defeat"), ("MissionPopup", "Missions"),
           ("DailyRewardPopup", "DailyReward"), ("RankUpPopup", "RankUp"), ("LeaderBoardPopup", "LeaderBoard"),
           ("TargetPopup", "Targets")]
def section():
    """The progression part of the game scene: the level map on its canvas (order 5), the popups on
    theirs (order 10), the rank table and the mission boxes. The popups are centred panels almost as
    tall as the reference screen, so their canvas scales with the screen's height alone: they fit
    a phone wider than 16:9 as well, where a canvas between width and height would lose their top."""
    def canvas(name, order, match=0.5):
        return {"name": name, "layer": "UI",
                "components": [{"type": "UI.RectTransform"}, {"type": "UI.Canvas", "sortingOrder": order},
                               {"type": "UI.CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                                "referenceResolution": [1920, 1080], "matchWidthOrHeight": match}],
                "children": []}
    map_canvas = canvas("MapCanvas", 5)
    map_canvas["children"].append({"prefab": "UI/Progression/LevelMap", "name": "LevelMap"})
    popups = canvas("PopupCanvas", 10, 1.0)
    for tpl, name in SCREENS:
        popups["children"].append({"prefab": "UI/Progression/" + tpl, "name": name})
    managers = {"name": "ProgressionManagers", "components": [
        {"type": "Managers.RankManager", "_rankItems": {str(k): {"asset": "Ranks/" + a} for k, a in RANKS}},
        {"type": "Managers.MissionBoxManager",
         "missionDatas": [{"asset": "Missions/MissionBox_%d" % l} for l in (5, 15, 30, 45, 60, 80)]}]}
    return {"name": "Progression", "children": [managers, map_canvas, popups]}

if __name__ == "__main__":
    out = "content/UI/Progression/"
    for name, fn in [("VictoryPopup", victory), ("DefeatPopup", defeat), ("MissionPopup", missions),
                     ("DailyRewardPopup", daily), ("RankUpPopup", rankup), ("LeaderBoardPopup", leaderboard),
                     ("TargetPopup", targets), ("LevelMap", level_map)]:
        write(out + name + ".json", fn())
    os.makedirs("content/Scene", exist_ok=True)
    with open("content/Scene/Progression.json", "w") as f:
        json.dump(section(), f, indent=1)
        f.write("\n")
    print("written; common styles:", COMMON, "rounded sprite:", ROUND)
