#!/usr/bin/env python3
"""Checks a screenshot of Daubwise's board view against what the engine
read from the game at the same moment (the output of `daubwise-cli read`):
the same cards in play, each cell daubed in the view exactly where it is
daubed in the game, and no cell left unread.

    check_board_view.py SCREEN.png SKIN_X SKIN_Y READ.txt

SKIN_X, SKIN_Y: the screen position of the top-left of Daubwise's skin.
"""
import re
import subprocess
import sys

SKIN = (227, 328)
CARD_BACKGROUND = (239, 213, 169)
UNREAD_RED = (255, 0, 0)


def read_ppm(data):
    # P6 header: magic, width, height, maximum, each followed by a blank.
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    return width, height, pixels


def card_origin(card_count, card):
    if card_count == 6:
        return [(152, 23), (8, 101), (80, 101), (152, 101), (8, 23), (80, 23)][card]
    return (8 + 72 * card, 101)


def is_orange(rgb):
    # The daub disc's oranges, also where the number's edges blend into
    # them; not the card's cream, the dark or blue numbers, nor the red of
    # the hint arrows and of unread cells.
    r, g, b = rgb
    return r >= 150 and 0.3 * r <= g <= 0.8 * r and b <= 0.6 * r


def main(screen, skin_x, skin_y, read_file):
    crop = f"{SKIN[0]}x{SKIN[1]}+{skin_x}+{skin_y}"
    ppm = subprocess.run(["convert", screen, "-crop", crop, "+repage", "ppm:-"],
                         check=True, capture_output=True).stdout
    width, height, pixels = read_ppm(ppm)

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])

    text = open(read_file).read()
    card_count = int(re.search(r"^cards: (\d+)", text, re.M).group(1))
    cards = {}
    for match in re.finditer(r"^card (\d+):\n((?:  .*\n){5})", text, re.M):
        rows = match.group(2).splitlines()
        # Each cell is four characters: the number right-aligned in three,
        # then its state mark.
        cards[int(match.group(1))] = [[row[2 + 4 * c:6 + 4 * c] for c in range(5)] for row in rows]
    problems = []
    if len(cards) != card_count:
        problems.append(f"the read lists {len(cards)} cards for a count of {card_count}")
    for card, cells in sorted(cards.items()):
        ox, oy = card_origin(card_count, card)
        # The card's background shows inside its rectangle's lower right corner.
        corner = (ox - 1 + 68, oy - 2 + 65)
        if pixel(*corner) != CARD_BACKGROUND:
            problems.append(f"card {card}: no card background at {corner}: {pixel(*corner)}")
        for row in range(5):
            for column in range(5):
                cell = cells[row][column]
                x, y = ox + 14 * column, oy + 13 * row
                box = [pixel(x + i, y + j) for i in range(11) for j in range(11)]
                daubed_in_view = sum(is_orange(p) for p in box) >= 30
                daubed_in_game = cell[3] in "*x" and cell[:3].strip() != "?"
                if daubed_in_view != daubed_in_game:
                    problems.append(f"card {card} row {row} column {column} ('{cell}'): "
                                    f"daubed in view {daubed_in_view}, in game {daubed_in_game}")
                if cell[:3].strip() != "?" and any(p == UNREAD_RED for p in box):
                    problems.append(f"card {card} row {row} column {column}: shown unread")
    for problem in problems:
        print("check_board_view:", problem, file=sys.stderr)
    daubs = sum(c[3] in "*x" for cells in cards.values() for row in cells for c in row)
    print(f"check_board_view: {card_count} cards, {daubs} daubed cells compared", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]))
