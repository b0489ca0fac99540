#!/usr/bin/env python3
"""Draws the clip editor's and the media center's button pictures and time digits into
../postediting/images/ as PNG files, at the size their form gives each one.

Every button has four states: _n normal, _m hovered, _c hovered while pressed, _d disabled. The round
buttons (play, pause, OK, RUN, STOP, add, cancel, exit) are discs with transparent corners, so that the
big ones never cover their neighbours; the others are a glyph on a dark face. Run it again after a change.
"""

import os

from draw_pictures import any_of, arc, but_not, circle, draw, polygon, rounded_rect, segment, triangle, write_png

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "..", "postediting", "images")

GREY, ORANGE, DEEP_ORANGE, DIM = (161, 161, 161, 255), (246, 146, 29, 255), (214, 112, 10, 255), (84, 84, 84, 255)
# (face, glyph) of each state.
STATES = {
    "n": ((42, 42, 42, 255), GREY),
    "m": ((71, 57, 31, 255), ORANGE),
    "c": ((56, 44, 24, 255), DEEP_ORANGE),
    "d": ((36, 36, 36, 255), DIM),
}
DISC_RIM = {"n": (74, 74, 74, 255), "m": ORANGE, "c": DEEP_ORANGE, "d": (50, 50, 50, 255)}


def scaled(shape_of, width, height):
    """A glyph drawn in a 100 x 100 box, laid into the middle square of a width x height picture."""
    side = min(width, height)
    left, top = (width - side) / 2, (height - side) / 2
    return shape_of(lambda x, y: (left + x * side / 100, top + y * side / 100), side / 100)


def glyph_button(width, height, glyph):
    """A glyph on a dark rounded face, one picture per state."""
    pictures = {}
    for state, (face, ink) in STATES.items():
        layers = [(rounded_rect(0.5, 0.5, width - 0.5, height - 0.5, 3), face), (scaled(glyph, width, height), ink)]
        pictures[state] = draw(width, height, layers)
    return pictures


def disc_button(width, height, radius, glyph):
    """A dark disc with a rim and a glyph, transparent around it, one picture per state."""
    cx, cy = width / 2, height / 2
    pictures = {}
    for state, (face, ink) in STATES.items():
        layers = [(circle(cx, cy, radius), DISC_RIM[state]), (circle(cx, cy, radius - max(2.0, radius / 18)), face)]
        box = lambda shape_of, r=radius: shape_of(lambda x, y: (cx - r + x * r / 50, cy - r + y * r / 50), r / 50)
        layers.append((box(glyph), ink))
        pictures[state] = draw(width, height, layers)
    return pictures


# Glyphs: each takes a point mapper p(x, y) from a 100 x 100 box and the box's pixel scale.
def play(p, s):
    return triangle(p(36, 26), p(36, 74), p(76, 50))


def pause(p, s):
    return any_of(rounded_rect(*p(33, 28), *p(45, 72), 2 * s), rounded_rect(*p(55, 28), *p(67, 72), 2 * s))


def stop(p, s):
    return rounded_rect(*p(28, 28), *p(72, 72), 4 * s)


def tick(p, s):
    return any_of(segment(*p(24, 50), *p(42, 70), 9 * s), segment(*p(42, 70), *p(78, 28), 9 * s))


def cross(p, s):
    return any_of(segment(*p(30, 30), *p(70, 70), 8 * s), segment(*p(70, 30), *p(30, 70), 8 * s))


def plus(p, s):
    return any_of(segment(*p(50, 26), *p(50, 74), 9 * s), segment(*p(26, 50), *p(74, 50), 9 * s))


def leave(p, s):
    """An open door frame with an arrow going out of it."""
    frame = any_of(segment(*p(30, 28), *p(30, 72), 6 * s), segment(*p(30, 28), *p(52, 28), 6 * s),
                   segment(*p(30, 72), *p(52, 72), 6 * s))
    return any_of(frame, segment(*p(42, 50), *p(66, 50), 7 * s), triangle(p(62, 38), p(62, 62), p(78, 50)))


def rotate(clockwise):
    def glyph(p, s):
        if clockwise:
            return any_of(arc(*p(50, 55), 24 * s, 7 * s, 180, 70), triangle(p(66, 16), p(66, 44), p(84, 28)))
        return any_of(arc(*p(50, 55), 24 * s, 7 * s, 110, 360), triangle(p(34, 16), p(34, 44), p(16, 28)))
    return glyph


def mirror(across_vertical_line):
    def glyph(p, s):
        if across_vertical_line:
            return any_of(triangle(p(14, 50), p(42, 28), p(42, 72)), triangle(p(86, 50), p(58, 28), p(58, 72)),
                          segment(*p(50, 14), *p(50, 86), 4 * s))
        return any_of(triangle(p(50, 14), p(28, 42), p(72, 42)), triangle(p(50, 86), p(28, 58), p(72, 58)),
                      segment(*p(14, 50), *p(86, 50), 4 * s))
    return glyph


def step(later):
    def glyph(p, s):
        return triangle(p(36, 26), p(36, 74), p(70, 50)) if later else triangle(p(64, 26), p(64, 74), p(30, 50))
    return glyph


def to_end(right):
    def glyph(p, s):
        if right:
            return any_of(triangle(p(24, 24), p(24, 76), p(62, 50)), rounded_rect(*p(66, 24), *p(76, 76), 1))
        return any_of(triangle(p(76, 24), p(76, 76), p(38, 50)), rounded_rect(*p(24, 24), *p(34, 76), 1))
    return glyph


def fast(forward):
    def glyph(p, s):
        if forward:
            return any_of(triangle(p(18, 26), p(18, 74), p(50, 50)), triangle(p(50, 26), p(50, 74), p(82, 50)))
        return any_of(triangle(p(82, 26), p(82, 74), p(50, 50)), triangle(p(50, 26), p(50, 74), p(18, 50)))
    return glyph


def magnifier(with_plus):
    def glyph(p, s):
        lens = any_of(arc(*p(42, 42), 22 * s, 7 * s, 0, 359.9), segment(*p(58, 58), *p(82, 82), 10 * s))
        sign = segment(*p(31, 42), *p(53, 42), 6 * s)
        if with_plus:
            sign = any_of(sign, segment(*p(42, 31), *p(42, 53), 6 * s))
        return any_of(lens, sign)
    return glyph


def overview(p, s):
    """Four corners pointing out: the whole film."""
    corners = []
    for (x, y, dx, dy) in ((16, 22, 1, 1), (84, 22, -1, 1), (16, 78, 1, -1), (84, 78, -1, -1)):
        corners += [segment(*p(x, y), *p(x + 20 * dx, y), 7 * s), segment(*p(x, y), *p(x, y + 18 * dy), 7 * s)]
    return any_of(*corners, rounded_rect(*p(38, 40), *p(62, 60), 2 * s))


def camera(p, s):
    body = rounded_rect(*p(14, 32), *p(86, 80), 6 * s)
    return any_of(but_not(body, circle(*p(50, 56), 16 * s)), circle(*p(50, 56), 9 * s),
                  rounded_rect(*p(36, 22), *p(64, 34), 3 * s))


def bin_can(p, s):
    can = but_not(rounded_rect(*p(28, 32), *p(72, 84), 4 * s), rounded_rect(*p(40, 42), *p(45, 76), 1),
                  rounded_rect(*p(55, 42), *p(60, 76), 1))
    return any_of(can, rounded_rect(*p(20, 20), *p(80, 27), 2 * s), rounded_rect(*p(40, 13), *p(60, 21), 2 * s))


def pencil(p, s):
    return any_of(polygon([p(24, 66), p(62, 28), p(74, 40), p(36, 78)]), triangle(p(22, 70), p(32, 80), p(16, 84)))


def folder(p, s):
    return any_of(polygon([p(14, 30), p(40, 30), p(46, 38), p(86, 38), p(86, 78), p(14, 78)]))


def down_arrow(p, s):
    return triangle(p(20, 34), p(80, 34), p(50, 70))


def up_arrow(p, s):
    return triangle(p(20, 66), p(80, 66), p(50, 30))


def scissors(p, s):
    rings = any_of(arc(*p(30, 70), 12 * s, 6 * s, 0, 359.9), arc(*p(70, 70), 12 * s, 6 * s, 0, 359.9))
    return any_of(rings, segment(*p(38, 60), *p(66, 14), 6 * s), segment(*p(62, 60), *p(34, 14), 6 * s))


def film_plus(p, s):
    frame = but_not(rounded_rect(*p(18, 26), *p(82, 74), 5 * s), rounded_rect(*p(26, 34), *p(74, 66), 2 * s))
    return any_of(frame, segment(*p(50, 40), *p(50, 60), 7 * s), segment(*p(40, 50), *p(60, 50), 7 * s))


def at_left(glyph, width, height, margin=4):
    """The glyph in the square at the left end of a wide picture, leaving the rest to the button's text."""
    shift = (width - min(width, height)) / 2 - margin
    return lambda p, s: glyph(lambda x, y: (p(x, y)[0] - shift, p(x, y)[1]), s)


# Seven segments of a 22 x 30 digit cell; strokes wide enough to survive a halving without smoothing.
SEGMENT_ENDS = {
    "a": ((5, 3), (17, 3)), "b": ((18.5, 4.5), (18.5, 13.5)), "c": ((18.5, 16.5), (18.5, 25.5)),
    "d": ((5, 27), (17, 27)), "e": ((3.5, 16.5), (3.5, 25.5)), "f": ((3.5, 4.5), (3.5, 13.5)),
    "g": ((5, 15), (17, 15)),
}
DIGIT_SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
                  "7": "abc", "8": "abcdefg", "9": "abcdfg", "h": "fegc"}
STROKE = 4.2


def digit(segments):
    return any_of(*[segment(*SEGMENT_ENDS[name][0], *SEGMENT_ENDS[name][1], STROKE) for name in segments])


def minute_sign():
    """A lower-case m: two arches on three legs in the lower part of the cell."""
    return any_of(segment(3.5, 14, 3.5, 27, STROKE), segment(11, 16, 11, 27, STROKE), segment(18.5, 16, 18.5, 27, STROKE),
                  segment(3.5, 15, 18.5, 15, STROKE))


def timer_glyphs():
    glyphs = {name: digit(segments) for name, segments in DIGIT_SEGMENTS.items()}
    glyphs["m"] = minute_sign()
    glyphs["colon"] = any_of(circle(11, 10, 2.6), circle(11, 21, 2.6))
    glyphs["dot"] = circle(11, 25.5, 2.8)
    return glyphs


# (image base, width, height, glyph, radius of the disc or None for a glyph on a face)
BUTTONS = [
    ("0_btn_rotate_left", 42, 34, rotate(False), None), ("0_btn_rotate_right", 42, 34, rotate(True), None),
    ("0_btn_rotate_vertical", 42, 34, mirror(True), None), ("0_btn_rotate_horizontal", 42, 34, mirror(False), None),
    ("0_btn_forward", 22, 22, step(False), None), ("0_btn_later", 22, 22, step(True), None),
    ("0_btn_delete", 22, 22, bin_can, None), ("0_btn_edit", 22, 22, pencil, None),
    ("0_btn_videoinfo", 22, 22, folder, None), ("0_cutting_btn", 89, 29, at_left(scissors, 89, 29), None),
    ("3_enlarge", 33, 26, magnifier(True), None), ("3_zoom_out", 33, 26, magnifier(False), None),
    ("3_overview", 33, 26, overview, None), ("3_screenshot", 33, 26, camera, None),
    ("3_preview_to_the_left", 33, 26, to_end(False), None), ("3_preview_to_the_right", 33, 26, to_end(True), None),
    ("3_preview_to_previous_frame", 33, 26, fast(False), None), ("3_preview_to_next", 33, 26, fast(True), None),
    ("4_delete", 29, 29, cross, None), ("4_ok", 30, 30, tick, None),
    ("3_playing", 66, 66, play, 31), ("3_stop", 66, 66, pause, 31),
    ("1_addpic", 75, 75, plus, 33), ("1_cancel", 75, 75, cross, 33), ("1_exit", 75, 75, leave, 33),
    ("2_addpic_big", 86, 86, film_plus, 40),
    ("2_ok", 180, 182, tick, 52), ("2_run", 180, 182, play, 52), ("2_stop", 180, 182, stop, 52),
]


def main():
    for base, width, height, glyph, radius in BUTTONS:
        pictures = disc_button(width, height, radius, glyph) if radius else glyph_button(width, height, glyph)
        for state, pixels in pictures.items():
            write_png(os.path.join(IMAGES, "%s_%s.png" % (base, state)), width, height, pixels)
    for name, shape in timer_glyphs().items():
        write_png(os.path.join(IMAGES, "32_%s.png" % name), 22, 30, draw(22, 30, [(shape, ORANGE)]))
    singles = [("0_btn_dropdown_n", 12, 12, down_arrow, GREY), ("0_btn_dropdown_d", 12, 12, down_arrow, DIM),
               ("2_scrollbar_up", 22, 22, up_arrow, GREY), ("2_scrollbar_down", 22, 22, down_arrow, GREY),
               ("4_cutting", 20, 18, scissors, GREY), ("0_pic_done", 48, 48, tick, ORANGE)]
    for name, width, height, glyph, ink in singles:
        write_png(os.path.join(IMAGES, name + ".png"), width, height, draw(width, height, [(scaled(glyph, width, height), ink)]))
    box = rounded_rect(2.5, 2.5, 19.5, 19.5, 2)
    write_png(os.path.join(IMAGES, "0_checkbox_uncheck.png"), 22, 22,
              draw(22, 22, [(box, GREY), (rounded_rect(4, 4, 18, 18, 1.5), (25, 27, 27, 255))]))
    write_png(os.path.join(IMAGES, "0_checkbox_checked.png"), 22, 22,
              draw(22, 22, [(box, ORANGE), (rounded_rect(4, 4, 18, 18, 1.5), (25, 27, 27, 255)),
                            (scaled(tick, 22, 22), ORANGE)]))


if __name__ == "__main__":
    main()
