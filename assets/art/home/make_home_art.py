#!/usr/bin/env python3
"""Writes the home's pictures: each room piece in a day form and a night form.

The night form is the day drawing under moonlight: every colour is mixed toward a deep blue,
except the warm lamp yellow, which stays lit. Run it after editing a drawing here.
"""
import os
import re
import sys

OUT = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(OUT, "..", "player"))
from make_player_art import standing  # noqa: E402  the player is drawn once, for every scene
LINE = 'stroke="#1e1a1a" stroke-width="4" stroke-linejoin="round"'
NIGHT = (0x1c, 0x1a, 0x33)
LIT = {"#ffcf5a", "#fff4dc"}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}">\n{body}\n</svg>\n')


def night(text):
    def mix(match):
        colour = match.group(0).lower()
        if colour in LIT:
            return colour
        r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        r, g, b = (round(c * 0.45 + n * 0.55) for c, n in zip((r, g, b), NIGHT))
        return f"#{r:02x}{g:02x}{b:02x}"
    return re.sub(r"#[0-9a-fA-F]{6}", mix, text)


def room(day):
    sky = '#9fd3f0' if day else '#151a3a'
    light = ('<circle cx="1530" cy="210" r="46" fill="#ffe9a0"/>' if day else
             '<circle cx="1530" cy="200" r="38" fill="#fff4dc"/>'
             '<circle cx="1548" cy="190" r="34" fill="#151a3a"/>')
    city = ''.join(f'<rect x="{1330 + i * 62}" y="{300 - (i * 37) % 90}" width="54" '
                   f'height="{120 + (i * 37) % 90}" fill="#5a6078"/>' for i in range(7))
    windows = '' if day else ''.join(
        f'<rect x="{1342 + i * 62}" y="{330 - (i * 37) % 90}" width="12" height="12" '
        f'fill="#ffcf5a"/>' for i in range(7))
    body = f'''<rect x="-240" y="0" width="2400" height="1080" fill="#e8d3b0"/>
<rect x="-240" y="0" width="2400" height="70" fill="#d8bf98"/>
<rect x="-240" y="740" width="2400" height="340" fill="#b07a4a"/>
<path d="M-240,740 L2160,740" {LINE}/>
{''.join(f'<path d="M{x},740 L{x - 160},1080" stroke="#8a5a34" stroke-width="3"/>' for x in range(-80, 2440, 240))}
<rect x="-240" y="718" width="2400" height="22" fill="#8a5a34"/>
<rect x="1290" y="120" width="480" height="320" rx="8" fill="{sky}" {LINE}/>
{light}{city}{windows}
<path d="M1530,120 L1530,440 M1290,280 L1770,280" stroke="#fbeed3" stroke-width="14"/>
<rect x="1290" y="120" width="480" height="320" rx="8" fill="none" {LINE}/>
<rect x="1270" y="440" width="520" height="22" rx="6" fill="#fbeed3" {LINE}/>
<path d="M1280,104 L1780,104" stroke="#c8372d" stroke-width="10"/>
<path d="M1290,110 Q1330,260 1300,440 L1290,440 Z" fill="#c8372d" fill-opacity="0.9"/>
<path d="M1770,110 Q1730,260 1760,440 L1770,440 Z" fill="#c8372d" fill-opacity="0.9"/>
<path d="M600,0 L600,70" stroke="#3a3a40" stroke-width="4"/>
<path d="M560,70 L640,70 L624,110 L576,110 Z" fill="#c8372d" {LINE}/>
<ellipse cx="600" cy="118" rx="22" ry="10" fill="#ffcf5a"/>'''
    if not day:
        body += '<path d="M600,118 L380,740 L820,740 Z" fill="#ffcf5a" fill-opacity="0.10"/>'
    return svg(2400, 1080, f'<g transform="translate(240,0)">{body}</g>')


PIECES = {
    "bed_old": (520, 300, f'''<rect x="20" y="150" width="480" height="100" rx="10" fill="#8a5a34" {LINE}/>
<rect x="20" y="40" width="60" height="240" rx="8" fill="#6a4226" {LINE}/>
<rect x="90" y="120" width="410" height="50" rx="14" fill="#e6e0d0" {LINE}/>
<rect x="100" y="96" width="110" height="44" rx="18" fill="#fbeed3" {LINE}/>
<path d="M210,118 L500,118 L500,176 L210,176 Z" fill="#7a8aa0" {LINE}/>
<rect x="30" y="250" width="24" height="40" fill="#6a4226" {LINE}/><rect x="470" y="250" width="24" height="40" fill="#6a4226" {LINE}/>'''),
    "bed_new": (520, 300, f'''<rect x="20" y="140" width="480" height="110" rx="14" fill="#c8372d" {LINE}/>
<rect x="20" y="20" width="70" height="260" rx="26" fill="#a02a22" {LINE}/>
<rect x="96" y="104" width="404" height="64" rx="24" fill="#fbeed3" {LINE}/>
<rect x="104" y="70" width="130" height="56" rx="24" fill="#ffffff" {LINE}/>
<path d="M230,100 Q360,84 500,104 L500,178 L230,178 Z" fill="#f0a030" {LINE}/>
<path d="M260,120 L480,120 M260,146 L480,146" stroke="#fbeed3" stroke-width="6" stroke-opacity="0.7"/>
<rect x="30" y="250" width="28" height="36" rx="6" fill="#6a4226" {LINE}/><rect x="466" y="250" width="28" height="36" rx="6" fill="#6a4226" {LINE}/>'''),
    "running_car": (300, 300, f'''<path d="M40,250 L260,250 L250,214 L50,214 Z" fill="#3a3a40" {LINE}/>
<rect x="40" y="200" width="220" height="24" rx="12" fill="#2b2b30" {LINE}/>
<path d="M220,206 L236,70" stroke="#3a3a40" stroke-width="18" stroke-linecap="round"/>
<path d="M220,206 L236,70" fill="none" {LINE}/>
<rect x="186" y="44" width="90" height="44" rx="10" fill="#2b2b30" {LINE}/>
<rect x="198" y="54" width="46" height="24" rx="4" fill="#7ad0a0"/>
<circle cx="258" cy="66" r="8" fill="#c8372d"/>
<path d="M60,212 L240,212" stroke="#f0a030" stroke-width="4" stroke-dasharray="14 10"/>'''),
    "fridge_small": (200, 400, f'''<rect x="30" y="120" width="140" height="270" rx="16" fill="#dfe6ea" {LINE}/>
<path d="M30,200 L170,200" {LINE}/>
<rect x="144" y="140" width="10" height="40" rx="4" fill="#8a9aa8"/><rect x="144" y="220" width="10" height="60" rx="4" fill="#8a9aa8"/>
<rect x="50" y="240" width="40" height="30" rx="4" fill="#f0a030"/>'''),
    "fridge_big": (200, 400, f'''<rect x="16" y="10" width="168" height="380" rx="18" fill="#f4f6f8" {LINE}/>
<path d="M100,10 L100,390" {LINE}/>
<rect x="80" y="150" width="10" height="80" rx="4" fill="#8a9aa8"/><rect x="110" y="150" width="10" height="80" rx="4" fill="#8a9aa8"/>
<rect x="30" y="40" width="52" height="34" rx="6" fill="#2b2b30"/><rect x="38" y="48" width="22" height="18" rx="3" fill="#7ad0a0"/>
<circle cx="150" cy="300" r="14" fill="#c8372d" {LINE}/>'''),
    "bookshelf": (260, 420, f'''<rect x="20" y="10" width="220" height="400" rx="8" fill="#8a5a34" {LINE}/>
<rect x="36" y="26" width="188" height="368" fill="#5a3520"/>
{''.join(f'<path d="M36,{y} L224,{y}" stroke="#8a5a34" stroke-width="12"/>' for y in (118, 212, 306))}
{''.join(f'<rect x="{x}" y="{y - h}" width="24" height="{h}" fill="{c}" {LINE}/>' for x, y, h, c in ((44, 112, 70, '#c8372d'), (70, 112, 60, '#f0a030'), (96, 112, 76, '#4a7a5a'), (150, 206, 64, '#7a8aa0'), (176, 206, 72, '#c8372d'), (52, 300, 58, '#ffcf5a'), (78, 300, 74, '#4a7a5a')))}
<ellipse cx="176" cy="296" rx="26" ry="10" fill="#3a3a40"/><path d="M160,296 Q176,250 192,296" fill="#4a7a5a" {LINE}/>'''),
    "role": (200, 380, standing()),
    "fan": (140, 260, f'''<ellipse cx="70" cy="244" rx="46" ry="12" fill="#3a3a40" {LINE}/>
<rect x="64" y="100" width="12" height="140" fill="#3a3a40" {LINE}/>
<circle cx="70" cy="80" r="56" fill="#dfe6ea" fill-opacity="0.8" {LINE}/>
<path d="M70,80 Q60,40 76,30 Q90,60 70,80 Q110,76 114,92 Q84,102 70,80 Q40,110 28,96 Q44,70 70,80 Z" fill="#7ab0d0" {LINE}/>
<circle cx="70" cy="80" r="10" fill="#c8372d" {LINE}/>'''),
    "shoe_cabinet": (220, 160, f'''<rect x="10" y="20" width="200" height="130" rx="8" fill="#b07a4a" {LINE}/>
<path d="M110,20 L110,150" {LINE}/>
<circle cx="96" cy="86" r="6" fill="#ffcf5a"/><circle cx="124" cy="86" r="6" fill="#ffcf5a"/>
<path d="M30,20 Q40,0 70,8 L76,20 Z" fill="#c8372d" {LINE}/><path d="M130,20 Q140,4 170,10 L176,20 Z" fill="#2b2b30" {LINE}/>'''),
    "clothe": (180, 300, f'''<path d="M60,20 L120,20" stroke="#3a3a40" stroke-width="8" stroke-linecap="round"/>
<path d="M90,20 L90,50" {LINE}/>
<path d="M40,60 L90,44 L140,60 L170,130 L140,140 L136,280 L44,280 L40,140 L10,130 Z" fill="#4a7a5a" {LINE}/>
<path d="M70,52 L90,90 L110,52" fill="none" {LINE}/>
<rect x="56" y="160" width="30" height="30" rx="4" fill="#3a5a44" {LINE}/>'''),
    "table": (320, 200, f'''<rect x="10" y="40" width="300" height="34" rx="10" fill="#b07a4a" {LINE}/>
<rect x="40" y="74" width="22" height="116" fill="#8a5a34" {LINE}/><rect x="258" y="74" width="22" height="116" fill="#8a5a34" {LINE}/>
<ellipse cx="110" cy="34" rx="50" ry="12" fill="#fbeed3" {LINE}/><path d="M74,30 Q110,0 146,30" fill="#f0a030" {LINE}/>
<rect x="200" y="4" width="40" height="34" rx="6" fill="#fbeed3" {LINE}/><path d="M240,12 Q258,20 240,30" fill="none" {LINE}/>'''),
    "desk": (380, 260, f'''<rect x="10" y="120" width="360" height="30" rx="6" fill="#8a5a34" {LINE}/>
<rect x="24" y="150" width="100" height="104" fill="#6a4226" {LINE}/><path d="M24,200 L124,200" {LINE}/>
<rect x="340" y="150" width="20" height="104" fill="#6a4226" {LINE}/>
<rect x="160" y="20" width="150" height="96" rx="8" fill="#2b2b30" {LINE}/><rect x="172" y="32" width="126" height="70" rx="4" fill="#5a8ab0"/>
<path d="M222,116 L248,116 L256,122 L214,122 Z" fill="#3a3a40"/>
<path d="M60,120 L60,70 Q60,50 80,50 L100,50" fill="none" stroke="#3a3a40" stroke-width="6"/><path d="M92,40 L120,40 L112,66 L86,60 Z" fill="#ffcf5a" {LINE}/>'''),
    "decoration_left": (220, 170, f'''<rect x="10" y="10" width="200" height="150" rx="6" fill="#8a5a34" {LINE}/>
<rect x="26" y="26" width="168" height="118" fill="#9fd3f0"/>
<path d="M26,144 L90,70 L130,110 L160,80 L194,120 L194,144 Z" fill="#4a7a5a" {LINE}/>
<circle cx="160" cy="52" r="14" fill="#ffcf5a"/>'''),
    "decoration_right": (180, 220, f'''<path d="M90,10 L90,40" {LINE}/>
<path d="M40,40 L140,40 L150,60 L150,190 L30,190 L30,60 Z" fill="#c8372d" {LINE}/>
<rect x="50" y="70" width="80" height="90" rx="6" fill="#ffcf5a" fill-opacity="0.9" {LINE}/>
<path d="M70,96 L110,96 M70,116 L110,116 M90,96 L90,140" stroke="#c8372d" stroke-width="8"/>
<path d="M90,190 L90,214" stroke="#f0a030" stroke-width="6"/>'''),
    "ebike": (320, 220, f'''<circle cx="70" cy="160" r="48" fill="none" stroke="#2b2b30" stroke-width="14"/>
<circle cx="250" cy="160" r="48" fill="none" stroke="#2b2b30" stroke-width="14"/>
<path d="M70,160 L130,96 L220,96 L250,160" fill="none" stroke="#c8372d" stroke-width="14" stroke-linejoin="round"/>
<path d="M130,96 L150,160 L220,96" fill="none" stroke="#c8372d" stroke-width="10"/>
<rect x="110" y="70" width="70" height="20" rx="8" fill="#2b2b30" {LINE}/>
<path d="M220,96 L236,40 L270,36" fill="none" stroke="#3a3a40" stroke-width="10" stroke-linecap="round"/>
<rect x="136" y="110" width="56" height="40" rx="6" fill="#3a3a40" {LINE}/><circle cx="276" cy="52" r="10" fill="#ffcf5a"/>'''),
    "air_conditioner": (360, 130, f'''<rect x="10" y="10" width="340" height="100" rx="18" fill="#f4f6f8" {LINE}/>
<path d="M30,84 L330,84" stroke="#b0bcc8" stroke-width="8"/>
<rect x="290" y="28" width="36" height="14" rx="6" fill="#7ad0a0"/>
<path d="M80,116 Q90,128 80,140 M180,116 Q190,128 180,140 M280,116 Q290,128 280,140" stroke="#7ab0d0" stroke-width="4" fill="none"/>'''),
    "flower_pot": (140, 200, f'''<path d="M30,130 L110,130 L96,194 L44,194 Z" fill="#c8372d" {LINE}/>
<path d="M70,130 Q40,80 30,40 Q70,60 70,130 Q100,70 120,50 Q110,100 70,130 Z" fill="#4a7a5a" {LINE}/>
<path d="M70,130 L70,30" stroke="#3a5a44" stroke-width="6"/><circle cx="70" cy="26" r="14" fill="#ffcf5a" {LINE}/>'''),
    "sticker": (160, 160, f'''<path d="M80,8 L150,80 L80,152 L10,80 Z" fill="#c8372d" {LINE}/>
<path d="M80,30 L128,80 L80,130 L32,80 Z" fill="none" stroke="#ffcf5a" stroke-width="6"/>
<circle cx="80" cy="80" r="24" fill="#ffcf5a" {LINE}/><rect x="72" y="72" width="16" height="16" fill="#c8372d"/>'''),
}

ICONS = {
    "product_auto_season": (512, 512, f'''<rect x="96" y="200" width="320" height="240" rx="30" fill="#3a3a40" {LINE}/>
<rect x="136" y="240" width="120" height="80" rx="10" fill="#7ad0a0" {LINE}/>
<circle cx="340" cy="280" r="34" fill="#c8372d" {LINE}/>
<path d="M180,200 L200,100 L312,100 L332,200 Z" fill="#f0a030" {LINE}/>
{''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="#c8372d"/>' for x, y in ((210, 470), (256, 486), (300, 468), (236, 500), (280, 500)))}'''),
    "product_handmade": (512, 512, f'''<path d="M170,420 Q120,300 200,240 L320,200 Q370,200 360,250 L300,280 L380,270 Q420,280 400,320 L300,350 Q260,440 170,420 Z" fill="#f2c9a0" {LINE}/>
<rect x="300" y="60" width="90" height="150" rx="20" fill="#c8372d" {LINE}/><rect x="310" y="40" width="70" height="34" rx="10" fill="#fbeed3" {LINE}/>
{''.join(f'<circle cx="{x}" cy="{y}" r="9" fill="#8a5a34"/>' for x, y in ((300, 240), (330, 260), (280, 270)))}'''),
    "task_serve": (512, 512, f'''<ellipse cx="256" cy="360" rx="190" ry="60" fill="#fbeed3" {LINE}/>
<path d="M120,330 L390,240" stroke="#8a5a34" stroke-width="12" stroke-linecap="round"/>
{''.join(f'<rect x="{x}" y="{y}" width="60" height="60" rx="14" fill="#c8372d" {LINE} transform="rotate(-18 {x + 30} {y + 30})"/>' for x, y in ((170, 260), (240, 236), (310, 212)))}'''),
    "task_prepare": (512, 512, f'''<rect x="80" y="300" width="352" height="120" rx="20" fill="#b07a4a" {LINE}/>
<path d="M150,300 L330,120 L370,160 L190,340 Z" fill="#dfe6ea" {LINE}/><rect x="330" y="90" width="80" height="50" rx="10" fill="#2b2b30" {LINE} transform="rotate(45 370 115)"/>
<circle cx="360" cy="360" r="30" fill="#4a7a5a" {LINE}/>'''),
    "task_perfect": (512, 512, f'''<path d="M256,60 L310,190 L450,196 L342,284 L380,420 L256,342 L132,420 L170,284 L62,196 L202,190 Z" fill="#ffcf5a" {LINE}/>
<path d="M256,120 L290,200 L256,300 L222,200 Z" fill="#ffffff" fill-opacity="0.35"/>'''),
    "task_market": (512, 512, f'''<path d="M100,180 L412,180 L380,420 L132,420 Z" fill="#f0a030" {LINE}/>
<path d="M170,180 Q170,80 256,80 Q342,80 342,180" fill="none" stroke="#8a5a34" stroke-width="16"/>
<circle cx="210" cy="170" r="40" fill="#c8372d" {LINE}/><path d="M290,130 Q330,110 330,170 Q300,190 290,130 Z" fill="#4a7a5a" {LINE}/>'''),
    "reward_money": (512, 512, f'''<circle cx="256" cy="256" r="180" fill="#ffcf5a" {LINE}/><circle cx="256" cy="256" r="130" fill="none" stroke="#f0a030" stroke-width="14"/>
<path d="M200,170 L256,250 L312,170 M190,270 L322,270 M190,320 L322,320 M256,250 L256,370" fill="none" stroke="#8a5a34" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'''),
    "reward_unlock": (512, 512, f'''<rect x="120" y="230" width="272" height="210" rx="28" fill="#ffcf5a" {LINE}/>
<path d="M180,230 L180,150 Q180,70 256,70 Q330,70 336,140" fill="none" stroke="#3a3a40" stroke-width="34" stroke-linecap="round"/>
<circle cx="256" cy="320" r="28" fill="#8a5a34"/><rect x="244" y="330" width="24" height="60" rx="8" fill="#8a5a34"/>'''),
    "phone_body": (560, 1000, f'''<rect x="10" y="10" width="540" height="980" rx="70" fill="#2b2b30" {LINE}/>
<rect x="34" y="90" width="492" height="820" rx="18" fill="#fbeed3"/>
<rect x="220" y="38" width="120" height="22" rx="11" fill="#3a3a40"/>
<circle cx="280" cy="950" r="26" fill="none" stroke="#5a5a62" stroke-width="6"/>'''),
    "icon_task": (512, 512, f'''<rect x="110" y="70" width="292" height="380" rx="24" fill="#fbeed3" {LINE}/>
<rect x="190" y="46" width="132" height="60" rx="16" fill="#c8372d" {LINE}/>
{''.join(f'<path d="M160,{y} L190,{y + 28} L236,{y - 22}" fill="none" stroke="#4a7a5a" stroke-width="16" stroke-linecap="round"/><path d="M262,{y} L350,{y}" stroke="#8a5a34" stroke-width="14" stroke-linecap="round"/>' for y in (180, 270, 360))}'''),
    "icon_dish": (512, 512, f'''<ellipse cx="256" cy="330" rx="200" ry="80" fill="#fbeed3" {LINE}/>
<ellipse cx="256" cy="318" rx="140" ry="46" fill="#f1dcb2"/>
<path d="M120,300 L392,200" stroke="#8a5a34" stroke-width="12" stroke-linecap="round"/>
{''.join(f'<circle cx="{x}" cy="{y}" r="30" fill="#c8372d" {LINE}/>' for x, y in ((190, 276), (256, 252), (322, 228)))}'''),
    "icon_phone": (512, 512, f'''<rect x="150" y="40" width="212" height="432" rx="36" fill="#2b2b30" {LINE}/>
<rect x="170" y="90" width="172" height="320" rx="10" fill="#ffcf5a"/>
<circle cx="256" cy="442" r="14" fill="#5a5a62"/>
<path d="M206,230 L216,190 L240,214 Z M306,230 L296,190 L272,214 Z" fill="#f0a030"/><ellipse cx="256" cy="262" rx="56" ry="46" fill="#f0a030" {LINE}/>'''),
    "icon_sun": (512, 512, f'''{''.join(f'<path d="M256,256 L{256 + 200 * c:.0f},{256 + 200 * s:.0f}" stroke="#f0a030" stroke-width="26" stroke-linecap="round"/>' for c, s in ((1, 0), (0.707, 0.707), (0, 1), (-0.707, 0.707), (-1, 0), (-0.707, -0.707), (0, -1), (0.707, -0.707)))}
<circle cx="256" cy="256" r="120" fill="#ffcf5a" {LINE}/>'''),
    "icon_moon": (512, 512, f'''<path d="M330,70 Q170,100 170,256 Q170,412 330,442 Q120,470 80,256 Q120,40 330,70 Z" fill="#fff4dc" {LINE}/>
<circle cx="380" cy="150" r="16" fill="#ffcf5a"/><circle cx="420" cy="300" r="10" fill="#ffcf5a"/>'''),
    "icon_trophy": (512, 512, f'''<path d="M150,70 L362,70 L346,240 Q256,320 166,240 Z" fill="#ffcf5a" {LINE}/>
<path d="M150,100 Q70,110 90,190 Q110,240 170,234 M362,100 Q442,110 422,190 Q402,240 342,234" fill="none" stroke="#1e1a1a" stroke-width="14"/>
<rect x="226" y="290" width="60" height="80" fill="#f0a030" {LINE}/><rect x="160" y="370" width="192" height="64" rx="14" fill="#8a5a34" {LINE}/>'''),
    "phone_open": (1800, 920, f'''<rect x="10" y="10" width="1780" height="900" rx="70" fill="#2b2b30" {LINE}/>
<rect x="56" y="36" width="1688" height="848" rx="20" fill="#fbeed3"/>
<rect x="24" y="410" width="12" height="100" rx="6" fill="#3a3a40"/>
<circle cx="1768" cy="460" r="12" fill="#3a3a40"/>'''),
    "phone_closed": (420, 760, f'''<rect x="10" y="10" width="400" height="740" rx="60" fill="#2b2b30" {LINE}/>
<rect x="32" y="76" width="356" height="600" rx="16" fill="#241f40"/>
<path d="M32,520 Q210,430 388,520 L388,676 L32,676 Z" fill="#3a2a44"/>
<circle cx="300" cy="170" r="40" fill="#fff4dc" fill-opacity="0.85"/>
<rect x="160" y="34" width="100" height="18" rx="9" fill="#3a3a40"/>'''),
    "guide_ring": (256, 256, '''<circle cx="128" cy="128" r="112" fill="none" stroke="#1e1a1a" stroke-width="22" stroke-opacity="0.45"/>
<circle cx="128" cy="128" r="112" fill="none" stroke="#ffcf5a" stroke-width="14"/>
<circle cx="128" cy="128" r="112" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.6"/>'''),
    "cat_pin": (240, 240, f'''<path d="M50,100 L60,30 L100,70 Z" fill="#f0a030" {LINE}/><path d="M190,100 L180,30 L140,70 Z" fill="#f0a030" {LINE}/>
<ellipse cx="120" cy="130" rx="90" ry="80" fill="#f0a030" {LINE}/>
<path d="M80,70 Q90,90 84,104 M120,60 L120,96 M160,70 Q150,90 156,104" stroke="#c06a20" stroke-width="8" fill="none" stroke-linecap="round"/>
<ellipse cx="88" cy="130" rx="12" ry="16" fill="#1e1a1a"/><ellipse cx="152" cy="130" rx="12" ry="16" fill="#1e1a1a"/>
<circle cx="92" cy="124" r="4" fill="#ffffff"/><circle cx="156" cy="124" r="4" fill="#ffffff"/>
<path d="M112,156 L128,156 L120,166 Z" fill="#c8372d"/>
<path d="M120,166 Q108,180 96,172 M120,166 Q132,180 144,172" fill="none" stroke="#1e1a1a" stroke-width="4" stroke-linecap="round"/>
<path d="M30,150 L70,156 M30,172 L70,166 M210,150 L170,156 M210,172 L170,166" stroke="#1e1a1a" stroke-width="3"/>'''),
}

DAY_ONLY_IN_SHOP = {"product_ebike": "ebike", "product_fridge_small": "fridge_small",
                    "product_fridge_big": "fridge_big", "product_running": "running_car",
                    "product_bed": "bed_new", "product_aircon": "air_conditioner",
                    "product_sticker": "sticker"}


ACHIEVEMENT = {
    "card_open": (680, 220, f'<rect x="6" y="6" width="668" height="208" rx="24" fill="#fbeed3" {LINE}/>'
                            '<rect x="20" y="20" width="640" height="180" rx="16" fill="none" stroke="#e0c89a" stroke-width="4"/>'),
    "card_done": (680, 220, f'<rect x="6" y="6" width="668" height="208" rx="24" fill="#ffe9a0" {LINE}/>'
                            '<rect x="20" y="20" width="640" height="180" rx="16" fill="none" stroke="#f0a030" stroke-width="6"/>'),
    "card_special": (680, 220, f'<rect x="6" y="6" width="668" height="208" rx="24" fill="#f6d2c0" {LINE}/>'
                               '<rect x="20" y="20" width="640" height="180" rx="16" fill="none" stroke="#c8372d" stroke-width="6"/>'
                               '<path d="M600,24 L656,24 L656,80 Z" fill="#c8372d"/>'),
    "cup_open": (256, 256, f'<path d="M70,40 L186,40 L176,130 Q128,176 80,130 Z" fill="#b8b0a0" {LINE}/>'
                           f'<rect x="112" y="150" width="32" height="40" fill="#b8b0a0" {LINE}/><rect x="76" y="190" width="104" height="30" rx="8" fill="#8a8070" {LINE}/>'),
    "cup_done": (256, 256, f'<path d="M70,40 L186,40 L176,130 Q128,176 80,130 Z" fill="#ffcf5a" {LINE}/>'
                           f'<path d="M70,56 Q30,60 40,96 Q50,120 82,118 M186,56 Q226,60 216,96 Q206,120 174,118" fill="none" {LINE}/>'
                           f'<rect x="112" y="150" width="32" height="40" fill="#f0a030" {LINE}/><rect x="76" y="190" width="104" height="30" rx="8" fill="#8a5a34" {LINE}/>'),
    "cup_special": (256, 256, f'<path d="M70,40 L186,40 L176,130 Q128,176 80,130 Z" fill="#c8372d" {LINE}/>'
                              f'<path d="M128,60 L140,88 L170,90 L146,108 L154,136 L128,120 L102,136 L110,108 L86,90 L116,88 Z" fill="#ffcf5a"/>'
                              f'<rect x="112" y="150" width="32" height="40" fill="#a02a22" {LINE}/><rect x="76" y="190" width="104" height="30" rx="8" fill="#2b2b30" {LINE}/>'),
    "done_mark": (256, 256, f'<circle cx="128" cy="128" r="110" fill="#c8372d" {LINE}/>'
                            '<path d="M72,130 L112,170 L186,88" fill="none" stroke="#fbeed3" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>'),
}


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as out:
        out.write(text)


write("room_day", room(True))
write("room_night", night(room(False)))
for name, (w, h, body) in PIECES.items():
    write(name + "_day", svg(w, h, body))
    write(name + "_night", night(svg(w, h, body)))
for name, piece in DAY_ONLY_IN_SHOP.items():
    w, h, body = PIECES[piece]
    write(name, svg(w, h, body))
for name, (w, h, body) in ICONS.items():
    write(name, svg(w, h, body))
for name, (w, h, body) in ACHIEVEMENT.items():
    with open(os.path.join(OUT, "..", "achievement", name + ".svg"), "w") as out:
        out.write(svg(w, h, body))
