#!/usr/bin/env python3
"""Draws the 52 playing cards into art/main/game/control/card/.

The pictures are committed; run this again after changing the drawing. It keeps to SVG Tiny 1.2,
which is all that Qt renders.
"""

from pathlib import Path
from typing import NamedTuple

FOLDER = Path(__file__).resolve().parent.parent / "art/main/game/control/card"

BLACK, RED, BLUE, GREEN = "#161a26", "#cf2230", "#1f56a8", "#17774a"
GOLD, DARK_GOLD, PAPER, SKIN, STEEL = "#eec04f", "#a67e2c", "#fffdf7", "#fbdfc0", "#d5deea"

ACE, JACK, QUEEN, KING = 1, 11, 12, 13


class Suit(NamedTuple):
    pip: str  # about 20 units across, centred on the origin
    ink: str
    robe: str
    trim: str
    hair: str


SPADES = Suit(
    "M0-10.5C3-5.5 9.3-2.5 9.3 2.5C9.3 7.5 3.2 8.5 1 4.5Q1.3 8.5 4 10.5H-4"
    "Q-1.3 8.5-1 4.5C-3.2 8.5-9.3 7.5-9.3 2.5C-9.3-2.5-3-5.5 0-10.5Z",
    BLACK, BLUE, RED, "#5b4636")
HEARTS = Suit(
    "M0 10C-3 4.5-9.6 .5-9.6-4.5C-9.6-10.5-1.8-11.5 0-5C1.8-11.5 9.6-10.5 9.6-4.5"
    "C9.6 .5 3 4.5 0 10Z",
    RED, RED, BLUE, "#dc9a32")
CLUBS = Suit(
    "M-2.7-1.8A4.8 4.8 0 1 1 2.7-1.8A4.8 4.8 0 1 1 1 4.2Q1.2 8.5 4 10.5H-4"
    "Q-1.2 8.5-1 4.2A4.8 4.8 0 1 1-2.7-1.8Z",
    BLACK, GREEN, RED, "#7a4a26")
DIAMONDS = Suit(
    "M0-11Q3.6-5 8.6 0Q3.6 5 0 11Q-3.6 5-8.6 0Q-3.6-5 0-11Z",
    RED, RED, GREEN, "#b5602a")
SUITS = {1: SPADES, 2: HEARTS, 3: CLUBS, 4: DIAMONDS}

# Pen strokes in a box of 10 by 14.
INDICES = {
    1: "M0 14L5 0L10 14M2 9.7H8",
    2: "M.8 3.3C1.5-1.2 9.2-1.2 9.2 3.8C9.2 7.5 1.5 9.5 .7 14H9.5",
    3: "M1 0H9L4.3 5.4C11.2 4.8 11 14 4.8 14Q1.7 14 .5 11.7",
    4: "M7.5 14V0L0 10H10.2",
    5: "M8.8 0H1.8L1.1 6.2C5 3.7 9.5 5.5 9.5 9.5C9.5 14.8 2.5 15.3 .6 11.8",
    6: "M7.8 0C3 0 .6 4 .6 9.6A4.4 4.4 0 0 0 9.4 9.6A4.4 4.4 0 0 0 .6 9.6",
    7: "M.5 0H9.5Q4.5 6.5 3.8 14",
    8: "M5 6.4C0 6.4 0 0 5 0S10 6.4 5 6.4C-1 6.4-1 14 5 14S11 6.4 5 6.4Z",
    9: "M2.2 14C7 14 9.4 10 9.4 4.4A4.4 4.4 0 0 0 .6 4.4A4.4 4.4 0 0 0 9.4 4.4",
    10: "M-.6 1.2L.9 0V14M5 3.2C5-1.1 10.8-1.1 10.8 3.2V10.8C10.8 15.1 5 15.1 5 10.8Z",
    JACK: "M4.5 0H8.3V10C8.3 15.3 1.2 15.3 1 10.5",
    QUEEN: "M.3 5C.3-1.7 9.7-1.7 9.7 5V9C9.7 15.7 .3 15.7 .3 9ZM5.5 10L10.3 15",
    KING: "M1 0V14M9.2 0L1 9M4.3 5.8L9.7 14",
}

LEFT, MIDDLE, RIGHT, CENTRE_Y = 25, 35, 45, 49


def pairs(*rows):
    return [(x, y) for y in rows for x in (LEFT, RIGHT)]


def singles(*rows):
    return [(MIDDLE, y) for y in rows]


PIP_LAYOUTS = {
    2: singles(22, 76),
    3: singles(22, 49, 76),
    4: pairs(22, 76),
    5: pairs(22, 76) + singles(49),
    6: pairs(22, 49, 76),
    7: pairs(22, 49, 76) + singles(35.5),
    8: pairs(22, 49, 76) + singles(35.5, 62.5),
    9: pairs(17, 38, 60, 81) + singles(49),
    10: pairs(17, 38, 60, 81) + singles(27.5, 70.5),
}


def shape(outline, fill):
    return f'<path d="{outline}" fill="{fill}"/>'


def line(course, colour, width):
    return f'<path d="{course}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def dots(points, radius, fill):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>' for x, y in points)


def group(attributes, *parts):
    return "\n".join([f"<g {attributes}>", *parts, "</g>"])


def moved(transform, *parts):
    return group(f'transform="{transform}"', *parts)


def outlined(*parts):
    return group(f'stroke="{BLACK}" stroke-width=".45"', *parts)


def mirrored(*parts):
    """The parts, and their reflection in the line x = 0."""
    return "\n".join([*parts, moved("scale(-1 1)", *parts)])


def double_headed(*parts):
    return "\n".join([*parts, moved(f"rotate(180 {MIDDLE} {CENTRE_Y})", *parts)])


def pip(suit, x, y, scale, fill=None):
    turn = " rotate(180)" if y > CENTRE_Y else ""
    return (f'<path d="{suit.pip}" fill="{fill or suit.ink}"'
            f' transform="translate({x} {y}) scale({scale}){turn}"/>')


def corner(suit, rank):
    return moved("translate(4.8 6)", line(INDICES[rank], suit.ink, 2.5)) + pip(suit, 9.8, 28.5, 0.47)


# The court figures are drawn about the line x = 0 and end at the card's waist.


def robe(suit):
    return "\n".join([
        outlined(shape("M-23 49Q-23 37-8 34H8Q23 37 23 49Z", suit.robe)),
        mirrored(
            outlined(shape("M15 36.3Q23 39.5 23 49H18.5Q19 41 15 36.3Z", suit.trim),
                     shape("M13 35.4L15.5 36.5Q19.5 41 19 49H16.5Q17 40.5 13 35.4Z", GOLD)),
            dots([(12.8, 41), (13.8, 44), (14, 47)], 0.65, GOLD)),
    ])


def face(lips):
    return "\n".join([
        outlined(shape("M-2.8 30V36H2.8V30Z", SKIN),
                 shape("M-6 19V25C-6 30-2.5 32.5 0 32.5S6 30 6 25V19Z", SKIN)),
        mirrored(line("M1.3 22.4Q3 21.4 4.7 22.3", BLACK, 0.5),
                 shape("M1.3 24.3Q3 22.8 4.7 24.3Q3 25.4 1.3 24.3Z", PAPER),
                 line("M1.3 24.2Q3 22.8 4.7 24.2", BLACK, 0.45),
                 dots([(2.9, 24.2)], 0.75, BLACK),
                 dots([(3.8, 27.4)], 1.3, "#f7bfa6")),
        line("M.3 24.5L.9 27.3L-.5 27.6", "#a8683f", 0.45),
        shape("M-1.8 29.4Q0 28.6 1.8 29.4Q0 31-1.8 29.4Z", lips),
    ])


def hand(x, y):
    return outlined(dots([(x, y)], 2.1, SKIN))


def king(suit):
    beard = "#eceff4"
    return [
        robe(suit),
        outlined(shape("M-6 35H6V49H-6Z", suit.trim)),
        mirrored(outlined(shape("M5 32L12 34.5Q8.5 41 10 49H4Z", PAPER),
                          shape("M5 18H7.5Q8 25 10 30Q10 34 5 33Z", beard)),
                 line("M7.8 36.5v1.3M6.6 41v1.3M7.4 45.5v1.3", BLACK, 0.9)),
        face(RED),
        outlined(shape("M-6 25.5Q-5 30.5 0 31Q5 30.5 6 25.5Q8 35 0 41Q-8 35-6 25.5Z", beard)),
        mirrored(outlined(shape("M0 28Q2.5 27.4 5 30Q2 30.6 0 29Z", beard)),
                 line("M1.3 32.5L.9 37.5M3.8 31.5L3 35.5", "#8b93a3", 0.4)),
        outlined(shape("M-7 17C-8 8 8 8 7 17Z", suit.robe),
                 shape("M-7.5 18L-10.5 10L-4.2 14.5L0 8.5L4.2 14.5L10.5 10L7.5 18Z", GOLD),
                 shape("M-7.7 17.5H7.7V20.3H-7.7Z", GOLD),
                 dots([(-10.5, 10), (0, 8.6), (10.5, 10)], 1.1, GOLD)),
        dots([(-4.5, 18.9), (0, 18.9), (4.5, 18.9), (0, 14.5)], 0.9, RED),
        outlined(shape("M18.2 35V13L20 9L21.8 13V35Z", STEEL),
                 shape("M15 34H25V36H21V44H19V36H15Z", GOLD)),
        line("M20 13V33", "#8b93a3", 0.5),
        hand(20, 39.5),
        pip(suit, 0, 45, 0.27, GOLD),
    ]


def queen(suit):
    petals = [(20, 19.2), (22.7, 21.2), (21.7, 24.3), (18.3, 24.3), (17.3, 21.2)]
    return [
        outlined(shape("M-6 16Q-12 22-13.5 37H13.5Q12 22 6 16Z", "#f3ecfa")),
        robe(suit),
        outlined(shape("M-9 34L-6 49H6L9 34Z", GOLD),
                 shape("M-6.5 36L-4 49H4L6.5 36Z", suit.trim),
                 shape("M-7.5 34Q0 47 7.5 34L2.5 33H-2.5Z", SKIN)),
        mirrored(outlined(shape("M0 17H7Q9.5 22 8.5 27Q12 33 8 39.5Q7.5 35 4.5 33L0 28Z", suit.hair))),
        face(RED),
        mirrored(outlined(shape("M0 17V19Q2 21.5 5.3 21.3L6.3 25.5Q8.3 20 6.5 17Z", suit.hair))),
        outlined(dots([(-3.6, 35.4), (-2, 36.7), (2, 36.7), (3.6, 35.4), (0, 37.4)], 0.9, PAPER),
                 shape("M-6.5 18L-8 12.5Q-5 16-4 11.5Q-1.5 15 0 10Q1.5 15 4 11.5Q5 16 8 12.5L6.5 18"
                       "Q0 16.5-6.5 18Z", GOLD),
                 dots([(-8, 12), (-4, 10.8), (0, 9.3), (4, 10.8), (8, 12)], 0.9, PAPER)),
        dots([(0, 15)], 1, RED),
        line("M20 24Q21 33 18.5 42", GREEN, 1),
        outlined(shape("M20.3 33Q21 28.5 25 28Q24.5 32.5 20.3 33Z", GREEN),
                 shape("M20.2 31.5Q16 31.5 15.3 27.5Q19.5 27.5 20.2 31.5Z", GREEN),
                 dots(petals, 2.2, RED), dots([(20, 22)], 1.6, GOLD)),
        hand(19.2, 39.5),
        pip(suit, 0, 45, 0.27, GOLD),
    ]


def jack(suit):
    return [
        robe(suit),
        outlined(shape("M-9 34H9V49H-9Z", suit.trim), shape("M-12 35L-8 34L11 49H4.5Z", GOLD)),
        dots([(-6, 37.5), (-2, 40.7), (2, 43.9), (6, 47.1)], 0.75, RED),
        mirrored(outlined(shape("M0 18H7.5Q9 23 8.5 27Q11 31.5 6.5 31.7L0 30Z", suit.hair))),
        face("#c4614f"),
        mirrored(outlined(shape("M0 34.5L4 32L8 34L4 38.5Z", PAPER))),
        outlined(shape("M1 14Q3 7 14.5 8.5Q13.5 10 12 10.3L13 11Q10 15 1 14Z", PAPER),
                 shape("M-7 19Q-13 16-9.5 13.5Q-2 9.5 6 13Q11 15.5 7 19Z", suit.robe),
                 shape("M-7.3 18.2Q0 16.2 7.3 17.7V20.2Q0 18.7-7.3 20.7Z", GOLD),
                 dots([(4, 15)], 1.4, GOLD)),
        outlined(shape("M19.4 14H20.6V47H19.4Z", DARK_GOLD),
                 shape("M20 8.5L21.6 13L20 16L18.4 13Z", STEEL),
                 shape("M20.6 18.5Q23 18.5 24 16Q27 20.5 24 25Q23 22 20.6 22Z", STEEL),
                 shape("M19.4 18.5L15.5 20.2L19.4 22Z", STEEL)),
        hand(20, 39.5),
    ]


COURT = {JACK: jack, QUEEN: queen, KING: king}


def court(suit, rank):
    # The frame steps round the two indices.
    frame = "M19.5 6H64V61H50.5V92H6V37H19.5Z"
    figure = moved(f"translate({MIDDLE} 0)", *COURT[rank](suit))
    return "\n".join([
        shape(frame, "#faf0d4"),
        line(frame, DARK_GOLD, 0.6),
        double_headed(figure),
        outlined(shape("M12 47.8H58V50.2H12Z", GOLD)),
        dots([(x, CENTRE_Y) for x in range(15, 56, 4)], 0.6, suit.trim),
    ])


def ace_of_spades():
    scrolls = mirrored(
        line("M0 29C5 23 14 30 17 24C18.5 20 13 18.5 12.5 22M3 30Q8 29 10.5 32", DARK_GOLD, 0.9),
        line("M0-27Q4-32 8-28Q10-24.5 6.5-24M7-20Q20-11 23 0", DARK_GOLD, 0.9))
    filigree = mirrored(line("M0 5C3-3 12-1 11.5 5C11 9.5 5.5 9 6 5.5Q6.5 3.5 8.3 4.5"
                             "M0 0Q7-4 4-7Q2-8 2-6", GOLD, 0.8))
    return moved(
        f"translate({MIDDLE} 47)",
        scrolls,
        pip(SPADES, 0, 0, 2.2),
        moved("scale(1.9)", line("M0-10C3-5.5 9.3-2.2 9.3 2.7C9.3 7.5 3 8.3 0 2.7"
                                   "C-3 8.3-9.3 7.5-9.3 2.7C-9.3-2.2-3-5.5 0-10Z", GOLD, 0.4)),
        filigree,
        pip(DIAMONDS, 0, -11, 0.26, GOLD),
        pip(DIAMONDS, 0, -33, 0.24, DARK_GOLD),
        pip(DIAMONDS, 0, 33, 0.24, DARK_GOLD))


def picture(suit, rank):
    if rank in COURT:
        return court(suit, rank)
    if rank == ACE:
        return ace_of_spades() if suit is SPADES else pip(suit, MIDDLE, CENTRE_Y, 1.7)
    scale = 0.73 if rank <= 6 else 0.6
    return "\n".join(pip(suit, x, y, scale) for x, y in PIP_LAYOUTS[rank])


def card(suit, rank):
    drawing = group('stroke-linecap="round" stroke-linejoin="round"',
                    picture(suit, rank), double_headed(corner(suit, rank)))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 70 98">
<defs><linearGradient id="paper" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#f5efdf"/>
</linearGradient></defs>
<rect x=".5" y=".5" width="69" height="97" rx="5.5" fill="url(#paper)" stroke="#b5ad98"/>
{drawing}
</svg>
"""


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for number, suit in SUITS.items():
        for rank in INDICES:
            (FOLDER / f"card{number}{rank:02}.svg").write_text(card(suit, rank))


if __name__ == "__main__":
    main()
