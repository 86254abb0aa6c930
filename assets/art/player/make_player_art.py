#!/usr/bin/env python3
"""Writes every picture of the player, all drawn from the parts and the palette below, so the
stall owner is one person wherever it appears: the portrait (opening story, market talk), the
cook's arm at the grill and the passage frames (walking, riding the e-bike, pushing the cart).
The home's standing figure is `standing()`, drawn by make_home_art.py in its day and night form.

The owner: black hair under a warm yellow headband knotted at the side, a lantern-red T-shirt,
a charcoal apron with a flame on its pocket, denim trousers and dark shoes with cream soles.
Run it after editing a part here.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..")

INK = "#1e1a1a"
SKIN = "#f0c49c"
SKIN_SHADE = "#e0a880"
HAIR = "#22202a"
BAND = "#ffcf5a"
BAND_SHADE = "#f0a030"
SHIRT = "#c8372d"
SHIRT_SHADE = "#a02a22"
APRON = "#3a3a40"
APRON_SHADE = "#2b2b30"
CREAM = "#fbeed3"
DENIM = "#3a4a6a"
DENIM_BACK = "#2b3650"
SHOE = "#2b2b30"
BLUSH = "#f08a7a"
BROW = "#3a2a20"
LINE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n{body}\n</svg>\n')


def pts(*points):
    return " L".join(f"{x:.1f},{y:.1f}" for x, y in points)


def limb(points, colour, width):
    """A stroked limb with its dark outline under it."""
    d = "M" + pts(*points)
    caps = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" {caps} stroke="{INK}" stroke-width="{width + 8}"/>\n'
            f'<path d="{d}" {caps} stroke="{colour}" stroke-width="{width}"/>')


def flame(x, y, size):
    """The stall's flame, the emblem on the apron's pocket."""
    s = size / 36
    return (f'<path d="M{x},{y - 36 * s:.1f} C{x - 20 * s:.1f},{y - 6 * s:.1f} {x - 14 * s:.1f},'
            f'{y + 14 * s:.1f} {x},{y + 22 * s:.1f} C{x + 14 * s:.1f},{y + 14 * s:.1f} '
            f'{x + 20 * s:.1f},{y - 6 * s:.1f} {x},{y - 36 * s:.1f} Z" fill="{BAND}" '
            f'stroke="{INK}" stroke-width="{max(2, 4 * s):.1f}" stroke-linejoin="round"/>\n'
            f'<path d="M{x},{y - 8 * s:.1f} C{x - 8 * s:.1f},{y + 6 * s:.1f} {x - 5 * s:.1f},'
            f'{y + 14 * s:.1f} {x},{y + 18 * s:.1f} C{x + 5 * s:.1f},{y + 14 * s:.1f} '
            f'{x + 8 * s:.1f},{y + 6 * s:.1f} {x},{y - 8 * s:.1f} Z" fill="{BAND_SHADE}"/>')


# --- Facing the viewer: the head at the customers' place (centre 192, 200) ---------------

def front_head(width=4):
    """Its outlines `width` wide: drawn at half size, the head keeps the body's lines."""
    line = f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"'
    return f'''<ellipse cx="100" cy="214" rx="18" ry="24" fill="{SKIN}" {line}/>
<ellipse cx="284" cy="214" rx="18" ry="24" fill="{SKIN}" {line}/>
<ellipse cx="100" cy="216" rx="8" ry="12" fill="{SKIN_SHADE}"/>
<ellipse cx="284" cy="216" rx="8" ry="12" fill="{SKIN_SHADE}"/>
<ellipse cx="192" cy="200" rx="94" ry="104" fill="{SKIN}" {line}/>
<path d="M100,198 C84,120 118,82 150,84 L164,58 L188,80 L212,54 L232,82 L262,72 L256,96 C290,114 302,160 284,198 C270,168 240,160 192,162 C144,160 114,168 100,198 Z" fill="{HAIR}" {line}/>
<path d="M100,180 Q192,116 284,180 L284,204 Q192,142 100,204 Z" fill="{BAND}" {line}/>
<path d="M112,182 Q192,132 272,182" fill="none" stroke="{BAND_SHADE}" stroke-width="4" stroke-linecap="round"/>
<path d="M176,150 Q180,176 200,186 Q196,168 206,150 Z" fill="{HAIR}" {line}/>
<path d="M286,184 Q318,164 336,172 Q324,184 330,200 Q310,192 288,198 Z" fill="{BAND}" {line}/>
<path d="M288,196 Q312,206 320,230 Q304,226 290,212 Z" fill="{BAND}" {line}/>
<circle cx="288" cy="192" r="12" fill="{BAND_SHADE}" {line}/>
<path d="M136,192 Q154,184 172,192" fill="none" stroke="{BROW}" stroke-width="7" stroke-linecap="round"/>
<path d="M212,192 Q230,184 248,192" fill="none" stroke="{BROW}" stroke-width="7" stroke-linecap="round"/>
<ellipse cx="156" cy="218" rx="10" ry="13" fill="{INK}"/>
<circle cx="159" cy="213" r="4" fill="#ffffff"/>
<ellipse cx="228" cy="218" rx="10" ry="13" fill="{INK}"/>
<circle cx="231" cy="213" r="4" fill="#ffffff"/>
<ellipse cx="130" cy="250" rx="16" ry="10" fill="{BLUSH}" fill-opacity="0.55"/>
<ellipse cx="254" cy="250" rx="16" ry="10" fill="{BLUSH}" fill-opacity="0.55"/>
<path d="M186,236 Q192,244 198,236" fill="none" stroke="#9c8068" stroke-width="4" stroke-linecap="round"/>
<path d="M160,260 Q192,300 224,260 Z" fill="#8a2a22" {line}/>
<path d="M174,278 Q192,290 210,278" fill="none" stroke="{BLUSH}" stroke-width="5" stroke-linecap="round"/>
<path d="M168,262 L216,262" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'''


def portrait():
    """Head and shoulders, 384x512, the frame of the customers' portraits."""
    straps = "".join(limb([(a, 396), (b, 340)], APRON, 16) for a, b in ((136, 156), (248, 228)))
    body = f'''<rect x="160" y="272" width="64" height="80" fill="{SKIN}" {LINE}/>
<path d="M20,512 C24,400 80,350 150,336 L234,336 C304,350 360,400 364,512 Z" fill="{SHIRT}" {LINE}/>
<path d="M70,420 Q60,470 58,512 M314,420 Q324,470 326,512" fill="none" stroke="{SHIRT_SHADE}" stroke-width="6" stroke-linecap="round"/>
<path d="M148,338 Q192,378 236,338" fill="none" stroke="{SHIRT_SHADE}" stroke-width="12" stroke-linecap="round"/>
{straps}
<path d="M122,392 L262,392 L278,512 L106,512 Z" fill="{APRON}" {LINE}/>
<path d="M134,404 L250,404" stroke="{CREAM}" stroke-width="3" stroke-dasharray="10 8" stroke-opacity="0.7"/>
<rect x="150" y="430" width="84" height="70" rx="10" fill="{APRON_SHADE}" {LINE}/>
{flame(192, 464, 30)}'''
    return svg(384, 512, body + "\n" + front_head())


def standing():
    """The whole figure facing the viewer, 200x380, feet at about y 364 (the home's room)."""
    arms = "".join(limb([(sx, 166), (ex, 204)], SHIRT, 24) + "\n" +
                   limb([(ex, 206), (hx, 250)], SKIN, 16) + "\n" +
                   f'<circle cx="{hx}" cy="{254}" r="11" fill="{SKIN}" {LINE}/>\n'
                   for sx, ex, hx in ((60, 48, 44), (140, 152, 156)))
    body = f'''<ellipse cx="100" cy="368" rx="64" ry="10" fill="{INK}" fill-opacity="0.25"/>
<rect x="68" y="260" width="28" height="92" rx="10" fill="{DENIM}" {LINE}/>
<rect x="104" y="260" width="28" height="92" rx="10" fill="{DENIM}" {LINE}/>
<path d="M58,362 Q58,344 80,344 Q98,344 98,362 Z" fill="{SHOE}" {LINE}/>
<path d="M102,362 Q102,344 120,344 Q142,344 142,362 Z" fill="{SHOE}" {LINE}/>
<path d="M60,360 L96,360 M104,360 L140,360" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>
<rect x="88" y="136" width="24" height="26" fill="{SKIN}" {LINE}/>
<path d="M56,162 Q100,148 144,162 L150,272 Q100,280 50,272 Z" fill="{SHIRT}" {LINE}/>
<path d="M86,156 Q100,170 114,156" fill="none" stroke="{SHIRT_SHADE}" stroke-width="6" stroke-linecap="round"/>
{limb([(76, 186), (86, 156)], APRON, 8)}
{limb([(124, 186), (114, 156)], APRON, 8)}
<path d="M72,184 L128,184 L130,222 L148,226 L150,304 Q100,312 50,304 L52,226 L70,222 Z" fill="{APRON}" {LINE}/>
<path d="M54,226 L146,226" stroke="{APRON_SHADE}" stroke-width="5"/>
<rect x="84" y="238" width="32" height="30" rx="5" fill="{APRON_SHADE}" {LINE}/>
{flame(100, 254, 12)}
{arms}<g transform="translate(4,-8) scale(0.5)">
{front_head(8)}
</g>'''
    return body


# --- Facing right: the passages and the grill ----------------------------------------------

def side_head(hx, hy, wave):
    """The head turned three-quarters to the right, its centre at (hx, hy). `wave` (0..1) lifts
    the headband's tails, which stream behind in the wind of the walk."""
    lift = 8 * math.sin(wave * 2 * math.pi)
    return f'''<path d="M{hx - 64},{hy - 30} Q{hx - 92},{hy - 44 - lift:.1f} {hx - 118},{hy - 34 - lift:.1f} Q{hx - 106},{hy - 22 - lift / 2:.1f} {hx - 112},{hy - 10 - lift / 2:.1f} Q{hx - 88},{hy - 20} {hx - 64},{hy - 18} Z" fill="{BAND}" {LINE}/>
<path d="M{hx - 64},{hy - 18} Q{hx - 84},{hy - 4 + lift / 2:.1f} {hx - 104},{hy + 4 + lift:.1f} Q{hx - 88},{hy + 10} {hx - 62},{hy - 6} Z" fill="{BAND}" {LINE}/>
<rect x="{hx - 26}" y="{hy + 64}" width="26" height="30" fill="{SKIN}" {LINE}/>
<ellipse cx="{hx}" cy="{hy}" rx="72" ry="78" fill="{SKIN}" {LINE}/>
<path d="M{hx - 60},{hy + 22} C{hx - 84},{hy - 20} {hx - 70},{hy - 72} {hx - 20},{hy - 82} L{hx - 8},{hy - 104} L{hx + 10},{hy - 84} L{hx + 34},{hy - 98} L{hx + 38},{hy - 74} C{hx + 62},{hy - 64} {hx + 74},{hy - 46} {hx + 70},{hy - 28} Q{hx},{hy - 50} {hx - 44},{hy - 28} C{hx - 50},{hy - 8} {hx - 48},{hy + 8} {hx - 44},{hy + 18} Z" fill="{HAIR}" {LINE}/>
<path d="M{hx - 70},{hy - 38} Q{hx},{hy - 68} {hx + 56},{hy - 50} L{hx + 66},{hy - 26} Q{hx},{hy - 44} {hx - 70},{hy - 14} Z" fill="{BAND}" {LINE}/>
<path d="M{hx - 60},{hy - 30} Q{hx},{hy - 54} {hx + 56},{hy - 38}" fill="none" stroke="{BAND_SHADE}" stroke-width="3" stroke-linecap="round"/>
<circle cx="{hx - 66}" cy="{hy - 24}" r="11" fill="{BAND_SHADE}" {LINE}/>
<path d="M{hx + 24},{hy - 32} Q{hx + 32},{hy - 16} {hx + 48},{hy - 14} Q{hx + 42},{hy - 22} {hx + 46},{hy - 32} Z" fill="{HAIR}" {LINE}/>
<ellipse cx="{hx - 28}" cy="{hy + 8}" rx="15" ry="20" fill="{SKIN}" {LINE}/>
<ellipse cx="{hx - 28}" cy="{hy + 8}" rx="7" ry="11" fill="{SKIN_SHADE}"/>
<path d="M{hx + 20},{hy - 12} Q{hx + 36},{hy - 20} {hx + 52},{hy - 12}" fill="none" stroke="{BROW}" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="{hx + 36}" cy="{hy + 6}" rx="8" ry="11" fill="{INK}"/>
<circle cx="{hx + 38}" cy="{hy + 2}" r="3" fill="#ffffff"/>
<ellipse cx="{hx + 30}" cy="{hy + 32}" rx="14" ry="8" fill="{BLUSH}" fill-opacity="0.5"/>
<path d="M{hx + 36},{hy + 40} Q{hx + 48},{hy + 56} {hx + 60},{hy + 34} Z" fill="#8a2a22" {LINE}/>'''


def side_torso(tx, ty):
    """The body from the neck's foot (tx, ty) to the hips at about (tx, ty + 106): the T-shirt,
    and over its front the apron, hanging to mid-thigh, tied behind the back."""
    return f'''<path d="M{tx - 40},{ty} Q{tx},{ty - 14} {tx + 40},{ty} L{tx + 44},{ty + 112} Q{tx},{ty + 122} {tx - 44},{ty + 112} Z" fill="{SHIRT}" {LINE}/>
<path d="M{tx - 12},{ty - 4} Q{tx + 4},{ty + 8} {tx + 20},{ty - 6}" fill="none" stroke="{SHIRT_SHADE}" stroke-width="6" stroke-linecap="round"/>
{limb([(tx - 6, ty - 4), (tx, ty + 22)], APRON, 8)}
<path d="M{tx - 4},{ty + 20} L{tx + 42},{ty + 18} L{tx + 50},{ty + 150} Q{tx + 16},{ty + 158} {tx - 22},{ty + 150} L{tx - 16},{ty + 66} Z" fill="{APRON}" {LINE}/>
<path d="M{tx - 16},{ty + 66} L{tx - 42},{ty + 70}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>
<path d="M{tx - 42},{ty + 70} Q{tx - 58},{ty + 56} {tx - 60},{ty + 74} Z M{tx - 42},{ty + 70} Q{tx - 56},{ty + 90} {tx - 44},{ty + 94} Z" fill="{APRON}" {LINE}/>
<rect x="{tx + 10}" y="{ty + 30}" width="32" height="32" rx="6" fill="{APRON_SHADE}" {LINE}/>
{flame(tx + 26, ty + 47, 12)}'''


def shoe(x, y):
    return (f'<path d="M{x - 16:.1f},{y + 12:.1f} Q{x - 18:.1f},{y - 8:.1f} {x:.1f},{y - 10:.1f} '
            f'L{x + 18:.1f},{y - 8:.1f} Q{x + 36:.1f},{y:.1f} {x + 34:.1f},{y + 12:.1f} Z" '
            f'fill="{SHOE}" {LINE}/>\n'
            f'<path d="M{x - 14:.1f},{y + 10:.1f} L{x + 32:.1f},{y + 10:.1f}" stroke="{CREAM}" '
            f'stroke-width="4" stroke-linecap="round"/>')


def leg(hip, knee, foot, colour):
    return limb([hip, knee, foot], colour, 30) + "\n" + shoe(*foot)


def arm(shoulder, elbow, hand, sleeve):
    """The T-shirt's short sleeve to the elbow, the bare forearm and the hand."""
    return (limb([shoulder, elbow], sleeve, 26) + "\n" + limb([elbow, hand], SKIN, 18) + "\n" +
            f'<circle cx="{hand[0]:.1f}" cy="{hand[1]:.1f}" r="13" fill="{SKIN}" {LINE}/>')


def at(origin, offset):
    return (origin[0] + offset[0], origin[1] + offset[1])


# One step in four frames (legs apart, passing, the other leg apart, passing): the knee and the
# foot of the leading and the trailing leg from the hip, the body's rise, the arms' swing.
STEP = [
    {"lead": ((28, 58), (49, 116)), "trail": ((-28, 58), (-61, 110)), "rise": 0, "swing": 1},
    {"lead": ((0, 64), (-6, 126)), "trail": ((0, 64), (-36, 114)), "rise": 10, "swing": 0},
    {"lead": ((-28, 58), (-61, 110)), "trail": ((28, 58), (49, 116)), "rise": 0, "swing": -1},
    {"lead": ((0, 64), (-36, 114)), "trail": ((0, 64), (-6, 126)), "rise": 10, "swing": 0},
]


def walking_legs(hip, frame):
    """The back leg (darker) and the front leg of one frame of the step."""
    step = STEP[frame]
    back, front = (step["trail"], step["lead"]) if frame < 2 else (step["lead"], step["trail"])
    return (leg(hip, at(hip, back[0]), at(hip, back[1]), DENIM_BACK) + "\n" +
            leg(hip, at(hip, front[0]), at(hip, front[1]), DENIM))


def basket(hand, full):
    x, y = hand
    goods = ""
    if full:
        goods = f'''<path d="M{x - 30:.1f},{y + 22:.1f} Q{x - 26:.1f},{y - 12:.1f} {x - 10:.1f},{y - 18:.1f} Q{x - 14:.1f},{y + 2:.1f} {x - 8:.1f},{y + 22:.1f} Z" fill="#5a8a4a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="{x + 8:.1f}" cy="{y + 14:.1f}" rx="20" ry="13" fill="#f2c4a0" stroke="{INK}" stroke-width="3"/>
<circle cx="{x + 28:.1f}" cy="{y + 12:.1f}" r="14" fill="{SHIRT}" stroke="{INK}" stroke-width="3"/>
<circle cx="{x + 24:.1f}" cy="{y + 7:.1f}" r="4" fill="#ffffff" fill-opacity="0.4"/>'''
    return f'''<path d="M{x - 36:.1f},{y + 20:.1f} Q{x:.1f},{y - 30:.1f} {x + 40:.1f},{y + 20:.1f}" fill="none" stroke="#8a5a30" stroke-width="7" stroke-linecap="round"/>
{goods}
<path d="M{x - 52:.1f},{y + 20:.1f} L{x + 52:.1f},{y + 20:.1f} L{x + 42:.1f},{y + 78:.1f} L{x - 42:.1f},{y + 78:.1f} Z" fill="#c98a40" {LINE}/>
<path d="M{x - 48:.1f},{y + 40:.1f} L{x + 48:.1f},{y + 40:.1f} M{x - 45:.1f},{y + 59:.1f} L{x + 45:.1f},{y + 59:.1f}" stroke="#8a5a30" stroke-width="4"/>'''


def shoulder_of(hip, frame):
    """Where the arms hang from, for a walker with its hips at `hip`."""
    return (hip[0] - 14, hip[1] - STEP[frame]["rise"] - 92)


def walker(hip, frame, front_arm, back_arm, extra=""):
    """A walking figure with its hips at `hip`; `front_arm` and `back_arm` give the elbow and the
    hand from the shoulder; `extra` is drawn in front of the body, under the front hand."""
    rise = STEP[frame]["rise"]
    hip = (hip[0], hip[1] - rise)
    tx, ty = hip[0], hip[1] - 106
    shoulder = shoulder_of(hip, 0)
    head = (tx + 14, ty - 94)
    parts = [
        arm(at(shoulder, (-4, 0)), at(shoulder, back_arm[0]), at(shoulder, back_arm[1]),
            SHIRT_SHADE),
        walking_legs(hip, frame),
        side_torso(tx, ty),
        side_head(*head, frame / 4),
        extra,
        arm(at(shoulder, (4, 4)), at(shoulder, front_arm[0]), at(shoulder, front_arm[1]), SHIRT),
    ]
    return "\n".join(p for p in parts if p)


def walk(frame, full):
    swing = STEP[frame]["swing"]
    hip = (272, 340)
    shoulder = shoulder_of(hip, frame)
    hand = (40, 96)
    back_arm = ((-10 * swing, 48), (-26 * swing, 90))
    return svg(560, 480, f'<ellipse cx="272" cy="470" rx="110" ry="10" fill="#000000" '
                         f'fill-opacity="0.25"/>\n' +
               walker(hip, frame, ((8, 48), hand), back_arm, basket(at(shoulder, hand), full)))


def wheel(cx, cy, turn):
    spokes = "".join(
        f'<line x1="{cx + 28 * math.cos(a):.1f}" y1="{cy + 28 * math.sin(a):.1f}" '
        f'x2="{cx - 28 * math.cos(a):.1f}" y2="{cy - 28 * math.sin(a):.1f}" stroke="#9a9aa0" '
        f'stroke-width="5"/>\n' for a in (turn + k * math.pi / 3 for k in range(3)))
    return (f'<circle cx="{cx}" cy="{cy}" r="40" fill="#2b2b30" {LINE}/>\n'
            f'<circle cx="{cx}" cy="{cy}" r="28" fill="none" stroke="#4a4a52" stroke-width="4"/>\n'
            f'{spokes}<circle cx="{cx}" cy="{cy}" r="9" fill="#9a9aa0" stroke="{INK}" '
            f'stroke-width="3"/>')


def frame_bar(points):
    d = "M" + pts(*points)
    caps = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'<path d="{d}" {caps} stroke="{INK}" stroke-width="14"/>\n'
            f'<path d="{d}" {caps} stroke="#5a5a62" stroke-width="7"/>')


def ebike(frame, full):
    turn = frame * math.pi / 12
    bob = 3 if frame % 2 else 0
    wind = "".join(
        f'<line x1="{40 + 10 * k + 14 * frame}" y1="{250 + 50 * k}" x2="{100 + 10 * k + 14 * frame}" '
        f'y2="{250 + 50 * k}" stroke="{CREAM}" stroke-opacity="0.6" stroke-width="7" '
        f'stroke-linecap="round"/>\n' for k in range(3))
    bike = f'''{wind}{wheel(170, 422, turn)}
{wheel(440, 422, turn)}
{frame_bar([(170, 422), (250, 400), (380, 400), (440, 422)])}
<path d="M120,370 Q130,330 190,322 L290,322 L300,360 L260,396 L150,396 Q118,392 120,370 Z" fill="{SHIRT}" {LINE}/>
<path d="M140,360 Q150,340 190,336 L270,336" fill="none" stroke="{CREAM}" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>
<rect x="196" y="306" width="100" height="20" rx="10" fill="{SHOE}" {LINE}/>
{frame_bar([(440, 422), (410, 300), (400, 250)])}
<path d="M360,400 L410,330 L430,360 L400,404 Z" fill="{SHIRT}" {LINE}/>
<circle cx="470" cy="330" r="12" fill="{BAND}" stroke="{INK}" stroke-width="3"/>
<path d="M482,330 L540,314 L540,346 Z" fill="{BAND}" fill-opacity="0.25"/>'''
    hip = (252, 300 - bob)
    tx, ty = hip[0], hip[1] - 106
    shoulder = (tx - 8, ty + 16)
    rider = "\n".join([
        leg(hip, (313, 311 - bob), (324, 372), DENIM_BACK),
        leg(at(hip, (4, 0)), (316, 318 - bob), (320, 380), DENIM),
        side_torso(tx, ty),
        side_head(tx + 16, ty - 94, frame / 4),
        basket((440, 240), full),
        f'<path d="M380,252 L420,248" fill="none" stroke="{INK}" stroke-width="10" '
        f'stroke-linecap="round"/>',
        arm(shoulder, (shoulder[0] + 52, shoulder[1] + 34), (392, 250), SHIRT),
    ])
    return svg(560, 480, f'<ellipse cx="300" cy="470" rx="230" ry="10" fill="#000000" '
                         f'fill-opacity="0.25"/>\n{bike}\n{rider}')


def grill_cart(frame):
    turn = frame * math.pi / 12
    slots = "".join(f'<rect x="{324 + 33 * k}" y="235" width="22" height="9" rx="4" '
                    f'fill="{BAND_SHADE}"/>\n' for k in range(6))
    stripes = " ".join(f"M{441 + 23 * k},112 L{453 + 19 * k},150" for k in range(5))
    return f'''<rect x="512" y="116" width="10" height="130" fill="#5a3520" stroke="{INK}" stroke-width="3"/>
<path d="M418,112 L556,112 L544,150 L430,150 Z" fill="{SHIRT}" {LINE}/>
<path d="{stripes}" stroke="{CREAM}" stroke-width="9" fill="none"/>
<path d="M418,112 L556,112 L544,150 L430,150 Z" fill="none" {LINE}/>
<circle cx="470" cy="186" r="30.8" fill="{BAND}" fill-opacity="0.14"/>
<line x1="470" y1="162" x2="470" y2="172" stroke="{INK}" stroke-width="3"/>
<rect x="463" y="169" width="14" height="5" fill="#2b2b30"/>
<ellipse cx="470" cy="186" rx="16" ry="14" fill="{SHIRT}" stroke="{INK}" stroke-width="3"/>
<ellipse cx="470" cy="186" rx="6.3" ry="14" fill="none" stroke="#8e2219" stroke-width="2"/>
<rect x="463" y="198" width="14" height="5" fill="#2b2b30"/>
<line x1="470" y1="203" x2="470" y2="214" stroke="{BAND_SHADE}" stroke-width="4"/>
<rect x="310" y="228" width="220" height="28" rx="6" fill="#2b2b30" {LINE}/>
{slots}<path d="M340,226 Q334,206 346,192 M420,226 Q414,204 428,188 M496,226 Q490,208 500,196" fill="none" stroke="{CREAM}" stroke-opacity="0.55" stroke-width="6" stroke-linecap="round"/>
<rect x="296" y="254" width="244" height="148" rx="12" fill="{SHIRT}" {LINE}/>
<rect x="308" y="266" width="220" height="22" rx="4" fill="{CREAM}" fill-opacity="0.85"/>
<rect x="318" y="302" width="200" height="84" rx="8" fill="#8e2219" fill-opacity="0.6"/>
<circle cx="418" cy="344" r="22" fill="{BAND}" stroke="{INK}" stroke-width="3"/>
<rect x="410" y="336" width="16" height="16" fill="{SHIRT}"/>
{wheel(340, 424, turn)}
{wheel(500, 424, turn)}
{frame_bar([(236, 282), (300, 292)])}'''


def cart(frame):
    hip = (150, 340)
    shoulder = shoulder_of(hip, frame)
    grip = (262 - shoulder[0], 274 - shoulder[1])
    reach = ((grip[0] * 0.5, grip[1] * 0.5 + 14), grip)
    return svg(560, 480, f'<ellipse cx="280" cy="470" rx="250" ry="10" fill="#000000" '
                         f'fill-opacity="0.25"/>\n' +
               walker(hip, frame, reach, reach, grill_cart(frame)))


def cook_arm():
    """The arm that shakes the seasoning and flips the skewers, reaching down from the top edge:
    the red short sleeve, the bare forearm and the fist, its grip at about (128, 452)."""
    return svg(256, 512, f'''<path d="M56,0 L200,0 L206,200 Q128,220 50,200 Z" fill="{SHIRT}" {LINE}/>
<line x1="92" y1="10" x2="88" y2="180" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-opacity="0.25"/>
<path d="M150,20 Q156,110 150,180" fill="none" stroke="{SHIRT_SHADE}" stroke-width="5" stroke-linecap="round"/>
<path d="M48,180 Q128,200 208,180 L210,216 Q128,238 46,216 Z" fill="{SHIRT_SHADE}" {LINE}/>
<path d="M74,226 L182,226 L172,404 L86,404 Z" fill="{SKIN}" {LINE}/>
<line x1="104" y1="246" x2="100" y2="390" stroke="#ffffff" stroke-width="8" stroke-linecap="round" stroke-opacity="0.3"/>
<rect x="66" y="392" width="124" height="100" rx="36" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>
<path d="M80,436 L176,436 M82,466 L174,466" stroke="#d89a70" stroke-width="4" stroke-linecap="round"/>
<path d="M100,404 L100,432 M128,404 L128,432 M156,404 L156,432" stroke="#d89a70" stroke-width="3.5" stroke-linecap="round"/>
<path d="M60,420 C40,430 44,470 70,470 C86,470 92,450 86,436" fill="{SKIN}" {LINE}/>''')


def write(name, text):
    with open(os.path.join(ART, name + ".svg"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    write("player/portrait", portrait())
    write("season/arm", cook_arm())
    for i in range(4):
        write(f"passage/to_market_{i + 1}", walk(i, False))
        write(f"passage/from_market_{i + 1}", walk(i, True))
        write(f"passage/ebike_to_market_{i + 1}", ebike(i, False))
        write(f"passage/ebike_from_market_{i + 1}", ebike(i, True))
        write(f"passage/cart_{i + 1}", cart(i))
