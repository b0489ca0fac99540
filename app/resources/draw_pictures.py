#!/usr/bin/env python3
"""Draws the small dialog pictures of this application into images/ as PNG files.

The pictures are simple shapes, so they are drawn here from their geometry, four by four samples a
pixel, rather than kept only as binaries: run it again after a change of colour or size.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = 4


def write_png(path, width, height, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx - x, y0 + t * dy - y
        return px * px + py * py <= (width / 2) ** 2
    return inside


def rounded_rect(left, top, right, bottom, radius):
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s = (side(a, b, x, y), side(b, c, x, y), side(c, a, x, y))
        return all(v >= 0 for v in s) or all(v <= 0 for v in s)
    return inside


def arc(cx, cy, radius, width, start, end):
    """A ring's part from start to end degrees, counter-clockwise with y pointing down."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - radius) > width / 2:
            return False
        angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (angle - start) % 360 <= (end - start) % 360
    return inside


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def polygon(points):
    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def star(cx, cy, radius):
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.45
        angle = math.radians(-90 + i * 36)
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return polygon(points)


def any_of(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def draw(width, height, layers):
    """layers: (shape, (r, g, b, a)) from the bottom up; returns RGBA bytes."""
    pixels = bytearray(width * height * 4)
    for py in range(height):
        for px in range(width):
            colour = [0.0, 0.0, 0.0, 0.0]
            for shape, (r, g, b, a) in layers:
                hits = sum(shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                           for sx in range(SAMPLES) for sy in range(SAMPLES))
                alpha = a / 255.0 * hits / (SAMPLES * SAMPLES)
                if alpha == 0:
                    continue
                out = alpha + colour[3] * (1 - alpha)
                for i, value in enumerate((r, g, b)):
                    colour[i] = (value * alpha + colour[i] * colour[3] * (1 - alpha)) / out
                colour[3] = out
            offset = (py * width + px) * 4
            pixels[offset:offset + 4] = bytes([round(colour[0]), round(colour[1]), round(colour[2]),
                                               round(colour[3] * 255)])
    return pixels


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def but_not(shape, *holes):
    return lambda x, y: shape(x, y) and not any(hole(x, y) for hole in holes)


# The face-effect pictures sit in the top 43 px of their 81 x 61 button, above the effect's name.
FACE_X, FACE_Y = 40.5, 21.5
SKIN, DARK, WHITE = (245, 214, 186, 255), (40, 40, 40, 255), (250, 250, 250, 255)
GOLD, RED, PINK, GREEN, BROWN = (250, 196, 40, 255), (214, 48, 49, 255), (246, 160, 180, 255), \
    (60, 160, 70, 255), (120, 80, 50, 255)
# Hair, fur and capes in lighter shades than black, so they stand out on the dark button face.
HAIR, FUR, CAPE = (110, 72, 44, 255), (92, 92, 96, 255), (120, 24, 36, 255)


def face(extra_below=(), extra_above=()):
    """A round face with two eyes, between the effect's own layers below and above it."""
    head = (circle(FACE_X, FACE_Y + 2, 12), SKIN)
    eyes = (any_of(circle(FACE_X - 4.5, FACE_Y, 1.6), circle(FACE_X + 4.5, FACE_Y, 1.6)), DARK)
    return draw(81, 61, list(extra_below) + [head, eyes] + list(extra_above))


def face_effects():
    """Each face effect's picture, by the name its button's style sheet gives."""
    x, y = FACE_X, FACE_Y
    whiskers = any_of(*[segment(x + side * 4, y + 6, x + side * 15, y + 3 + k * 3, 1.0)
                        for side in (-1, 1) for k in range(3)])
    return {
        "pic_shameful_face": face(extra_above=[(any_of(ellipse(x - 7, y + 6, 3, 1.6), ellipse(x + 7, y + 6, 3, 1.6)), PINK),
                                           (arc(x, y + 10, 3, 1.2, 20, 160), DARK)]),
        "pic_cat_nose": face(extra_above=[(triangle((x - 2.5, y + 4), (x + 2.5, y + 4), (x, y + 7)), PINK),
                                          (whiskers, DARK)]),
        "pic_rabbit_ear": face(extra_below=[(any_of(ellipse(x - 6, y - 13, 3.5, 9), ellipse(x + 6, y - 13, 3.5, 9)), WHITE),
                                            (any_of(ellipse(x - 6, y - 13, 1.6, 6.5), ellipse(x + 6, y - 13, 1.6, 6.5)), PINK)]),
        "pic_moustache": face(extra_above=[(any_of(ellipse(x - 4, y + 7, 4.5, 2), ellipse(x + 4, y + 7, 4.5, 2)), BROWN)]),
        "pic_mask": face(extra_above=[(but_not(rounded_rect(x - 12, y - 3, x + 12, y + 3.5, 3),
                                               circle(x - 4.5, y, 2.2), circle(x + 4.5, y, 2.2)), DARK)]),
        "pic_little_devil": face(extra_below=[(any_of(triangle((x - 11, y - 4), (x - 5, y - 8), (x - 12, y - 16)),
                                                      triangle((x + 11, y - 4), (x + 5, y - 8), (x + 12, y - 16))), RED)]),
        "toon_ears": face(extra_below=[(any_of(circle(x - 11, y - 10, 6), circle(x + 11, y - 10, 6)), FUR)]),
        "black_cat": face(extra_below=[(any_of(triangle((x - 12, y - 2), (x - 3, y - 9), (x - 11, y - 16)),
                                               triangle((x + 12, y - 2), (x + 3, y - 9), (x + 11, y - 16))), FUR)],
                          extra_above=[(whiskers, DARK)]),
        "sunglasses_hat": face(extra_above=[(rounded_rect(x - 9, y - 19, x + 9, y - 9, 2), DARK),
                                            (rounded_rect(x - 15, y - 10, x + 15, y - 7, 1.5), DARK),
                                            (any_of(rounded_rect(x - 9, y - 2, x - 1, y + 3, 2),
                                                    rounded_rect(x + 1, y - 2, x + 9, y + 3, 2),
                                                    segment(x - 1, y, x + 1, y, 1)), DARK)]),
        "afro": face(extra_below=[(any_of(*[circle(x + 14 * math.cos(math.radians(a)), y - 2 + 12 * math.sin(math.radians(a)), 6)
                                            for a in range(150, 400, 30)]), HAIR)]),
        "bow": face(extra_above=[(any_of(triangle((x, y + 13), (x - 9, y + 9), (x - 9, y + 17)),
                                         triangle((x, y + 13), (x + 9, y + 9), (x + 9, y + 17)),
                                         circle(x, y + 13, 2)), RED)]),
        "crown": face(extra_above=[(polygon([(x - 11, y - 6), (x - 12, y - 17), (x - 6, y - 11), (x, y - 19),
                                             (x + 6, y - 11), (x + 12, y - 17), (x + 11, y - 6)]), GOLD),
                                   (circle(x, y - 10, 1.6), RED)]),
        "wreath": face(extra_above=[(any_of(*[ellipse(x + 11 * math.cos(math.radians(a)), y - 7 + 4 * math.sin(math.radians(a)), 3, 1.8)
                                              for a in range(0, 360, 30)]), GREEN)]),
        "pic_pig": face(extra_above=[(ellipse(x, y + 6, 4.5, 3.2), PINK),
                                     (any_of(circle(x - 1.6, y + 6, 0.9), circle(x + 1.6, y + 6, 0.9)), DARK)]),
        "pic_vampire": face(extra_below=[(polygon([(x - 16, y + 14), (x, y + 2), (x + 16, y + 14), (x + 16, y + 20), (x - 16, y + 20)]), CAPE)],
                            extra_above=[(rounded_rect(x - 4, y + 7, x + 4, y + 8, 0.5), RED),
                                         (any_of(triangle((x - 3, y + 8), (x - 1.5, y + 8), (x - 2.3, y + 11)),
                                                 triangle((x + 1.5, y + 8), (x + 3, y + 8), (x + 2.3, y + 11))), WHITE)]),
        "pic_pipe": face(extra_above=[(segment(x + 2, y + 8, x + 12, y + 10, 1.8), BROWN),
                                      (rounded_rect(x + 11, y + 4, x + 16, y + 12, 1.5), BROWN)]),
    }


# The device list draws its icons at 50 x 24: each model as a plain grey pictogram.
BODY, EDGE, PORT, LED = (205, 205, 205, 255), (120, 120, 120, 255), (50, 50, 50, 255), (255, 153, 0, 255)


def capture_box(left, top, right, bottom, ports, radius=3, led=True):
    layers = [(rounded_rect(left, top, right, bottom, radius), EDGE),
              (rounded_rect(left + 1, top + 1, right - 1, bottom - 1, radius - 1), BODY)]
    step = (right - left) / (ports + 1)
    layers.append((any_of(*[rounded_rect(left + step * (i + 1) - 2.5, bottom - 5, left + step * (i + 1) + 2.5, bottom - 2.5, 0.8)
                            for i in range(ports)]), PORT))
    if led:
        layers.append((circle(right - 4, top + 4, 1.3), LED))
    return layers


def camera(body_width, lens, mount=False):
    left, right = 25 - body_width / 2, 25 + body_width / 2
    layers = [(rounded_rect(left, 5, right, 19, 3), EDGE), (rounded_rect(left + 1, 6, right - 1, 18, 2), BODY),
              (circle(25, 12, lens), PORT), (circle(25, 12, lens * 0.45), EDGE)]
    if mount:
        layers.insert(0, (rounded_rect(22, 17, 28, 23, 1), EDGE))
    return layers


def device_icons():
    """Each listed model's icon, by its file name."""
    return {
        "icon_device_rt62.png": capture_box(4, 5, 46, 19, 3),
        "icon_device_rt61.png": capture_box(6, 4, 44, 20, 2),
        "icon_device_rd47.png": capture_box(9, 6, 41, 18, 2, radius=4),
        "rm22_device_icon.png": capture_box(13, 7, 37, 17, 1, radius=4),
        "rt60b_device_icon.png": capture_box(5, 6, 45, 18, 4, led=False),
        "lb24_device_icon.png": [(rounded_rect(6, 8, 38, 16, 3), EDGE), (rounded_rect(7, 9, 37, 15, 2), BODY),
                                 (rounded_rect(38, 9.5, 45, 14.5, 1), PORT)],
        "lb27_device_icon.png": [(rounded_rect(6, 7, 36, 17, 3), EDGE), (rounded_rect(7, 8, 35, 16, 2), BODY),
                                 (rounded_rect(36, 9.5, 44, 14.5, 1), PORT), (circle(11, 12, 1.3), LED)],
        "icon_device_sc52.png": camera(22, 4.5),
        "sc54_device_icon.png": camera(26, 5.5, mount=True),
        "sc54f_device_icon.png": camera(26, 5.5, mount=True) + [(circle(34, 8, 1.3), LED)],
        "sc56_device_icon.png": camera(30, 5, mount=True),
        "sc74_device_icon.png": camera(34, 6.5, mount=True),
        "wc07_icon_n.png": [(rounded_rect(19, 17, 31, 22, 1.5), EDGE), (circle(25, 11, 8), EDGE), (circle(25, 11, 7), BODY),
                            (circle(25, 11, 4), PORT), (circle(25, 11, 1.8), EDGE)],
    }


def close_button(colour):
    cross = any_of(segment(6, 6, 16, 16, 2.0), segment(16, 6, 6, 16, 2.0))
    return draw(22, 22, [(cross, colour)])


def video_frame():
    width, height = 48, 60
    holes = []
    for row in range(6):
        top = 5 + row * 9
        holes.append(rounded_rect(4, top, 8, top + 5, 1))
        holes.append(rounded_rect(40, top, 44, top + 5, 1))
    layers = [
        (rounded_rect(1, 1, 47, 59, 4), (58, 58, 58, 255)),
        (any_of(*holes), (30, 30, 30, 255)),
        (rounded_rect(11, 8, 37, 52, 2), (41, 41, 41, 255)),
        (triangle((19, 22), (19, 38), (31, 30)), (161, 161, 161, 255)),
    ]
    return draw(width, height, layers)


def panel_tab(selected):
    """A device panel's tab on the black page: a dark face, and an orange bar under the chosen one."""
    width, height = 195, 33
    layers = [
        (rounded_rect(1, 1, width - 1, height, 3), (58, 58, 58, 255) if selected else (36, 36, 36, 255)),
        (rounded_rect(0, height - 1, width, height, 0), (74, 74, 74, 255)),
    ]
    if selected:
        layers.append((rounded_rect(1, height - 3, width - 1, height, 0), (255, 153, 0, 255)))
    return draw(width, height, layers)


def rotate_button(kind, colour):
    """The source dialog's rotate and flip buttons: a turning arrow, or two heads across a mirror line."""
    if kind == "left":
        shape = any_of(arc(25, 21, 10, 2.5, 100, 360), triangle((18, 11), (26, 16), (26, 6)))
    elif kind == "right":
        shape = any_of(arc(25, 21, 10, 2.5, 180, 80), triangle((32, 11), (24, 16), (24, 6)))
    elif kind == "horizontal":
        shape = any_of(triangle((12, 20), (22, 12), (22, 28)), triangle((38, 20), (28, 12), (28, 28)),
                       segment(25, 8, 25, 32, 1.5))
    else:
        shape = any_of(triangle((25, 7), (17, 17), (33, 17)), triangle((25, 33), (17, 23), (33, 23)),
                       segment(13, 20, 37, 20, 1.5))
    return draw(50, 40, [(shape, colour)])


def tab_arrow(direction, colour):
    tip, back = (5, 13) if direction == "left" else (13, 5)
    return draw(18, 18, [(triangle((tip, 9), (back, 4), (back, 14)), colour)])


def refresh_button(colour):
    return draw(24, 24, [(any_of(arc(12, 12, 8, 2.5, 40, 340), triangle((20, 3), (21, 12), (13, 9))), colour)])


def info_icon():
    layers = [(circle(10, 10, 9), (255, 153, 0, 255)),
              (any_of(circle(10, 5.5, 1.5), rounded_rect(8.8, 8, 11.2, 15.5, 0.8)), (30, 30, 30, 255))]
    return draw(20, 20, layers)


def quality_button(stars, selected):
    """A record-quality choice: a framed face with its stars above the button's text."""
    frame, face, mark = ((255, 153, 0, 255), (41, 41, 41, 255), (255, 153, 0, 255)) if selected else \
        ((74, 74, 74, 255), (29, 29, 29, 255), (161, 161, 161, 255))
    first = 47.5 - (stars - 1) * 7
    layers = [
        (rounded_rect(0.5, 0.5, 94.5, 49.5, 4), frame),
        (rounded_rect(1.5, 1.5, 93.5, 48.5, 3), face),
        (any_of(*[star(first + i * 14, 10, 5.5) for i in range(stars)]), mark),
    ]
    return draw(95, 50, layers)


def effect_frame(frame, face):
    """The face-effect buttons' background: a framed face under the effect's picture and name."""
    return draw(81, 61, [(rounded_rect(0.5, 0.5, 80.5, 60.5, 4), frame), (rounded_rect(1.5, 1.5, 79.5, 59.5, 3), face)])


def no_effect(colour):
    """The "no effect" choice: a crossed-out ring above the button's name."""
    return draw(81, 61, [(any_of(arc(40.5, 22, 11, 2.5, 0, 359.9), segment(33, 15, 48, 29, 2.5)), colour)])


def main():
    images = os.path.join(HERE, "images")
    states = {"n": (161, 161, 161, 255), "m": (255, 255, 255, 255), "c": (255, 153, 0, 255),
              "d": (74, 74, 74, 255)}
    for state, colour in states.items():
        write_png(os.path.join(images, "component_btn_window_close_%s.png" % state), 22, 22, close_button(colour))
    write_png(os.path.join(images, "fm_image_videoframe_n.png"), 48, 60, video_frame())
    for state, selected in (("select", True), ("unselect", False)):
        write_png(os.path.join(images, "component_btn_tab_%s.png" % state), 195, 33, panel_tab(selected))
    for kind in ("left", "right", "horizontal", "vertical"):
        for state, colour in states.items():
            write_png(os.path.join(images, "component_btn_rotate_%s_%s.png" % (kind, state)), 50, 40,
                      rotate_button(kind, colour))
    for direction in ("left", "right"):
        for state, colour in (("c", states["n"]), ("n", states["d"])):
            write_png(os.path.join(images, "component_icon_tab_arrow_%s_%s.png" % (direction, state)), 18, 18,
                      tab_arrow(direction, colour))
    for state in ("n", "m"):
        write_png(os.path.join(images, "component_btn_refresh_%s.png" % state), 24, 24, refresh_button(states[state]))
    write_png(os.path.join(images, "component_ic_info.png"), 20, 20, info_icon())
    frames = {"select_n": ((58, 58, 58, 255), (29, 29, 29, 255)), "unselect_m": ((161, 161, 161, 255), (41, 41, 41, 255)),
              "unselect_c": ((255, 153, 0, 255), (41, 41, 41, 255)), "unselect_d": ((41, 41, 41, 255), (20, 20, 20, 255))}
    for name, (frame, face) in frames.items():
        write_png(os.path.join(images, "component_btn_filter_original_%s.png" % name), 81, 61, effect_frame(frame, face))
    write_png(os.path.join(images, "component_btn_pic_none_unselect.png"), 81, 61, no_effect(states["n"]))
    write_png(os.path.join(images, "component_btn_pic_none_select.png"), 81, 61, no_effect(states["c"]))
    # The value badge beside the skin-filter sliders, under a white number.
    write_png(os.path.join(images, "component_btn_m_n.png"), 50, 22,
              draw(50, 22, [(rounded_rect(0.5, 0.5, 49.5, 21.5, 3), (58, 58, 58, 255))]))
    for stars in (1, 2, 3):
        write_png(os.path.join(images, "btn_videobit_%dstar_n.png" % stars), 95, 50, quality_button(stars, False))
        write_png(os.path.join(images, "btn_videobit_rate_%dstar_m.png" % stars), 95, 50, quality_button(stars, True))
    for name, pixels in face_effects().items():
        write_png(os.path.join(images, "component_btn_%s_select.png" % name), 81, 61, pixels)
    for name, layers in device_icons().items():
        write_png(os.path.join(images, name), 50, 24, draw(50, 24, layers))


if __name__ == "__main__":
    main()
