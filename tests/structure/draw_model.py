#!/usr/bin/env python3
"""An independent model of the run-order draws, written from the rules alone.

It prints the start orders that draw_test.cpp pins for the small meet of
that test. Run it by hand (python3 draw_model.py); it is not part of ctest.
"""


class Rand:
    """State * 214013 + 2531011 mod 2^32; 15-bit outputs; ten discarded."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF
        for _ in range(10):
            self.next()

    def next(self):
        self.state = (self.state * 214013 + 2531011) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


# name, sex, class character, bib, entered; in registration order.
MEET = [
    ("FOX,Finn", "M", "B", 1, True),
    ("ADAMS,Ann", "F", "B", 2, True),
    ("EVANS,Eve", "F", "A", 3, True),
    ("CLARK,Cy", "M", "A", 4, True),
    ("BROWN,Bea", "F", "A", 5, True),
    ("DAVIS,Dan", "M", "B", 6, True),
]


def by_name(meet=None):
    return sorted(meet or MEET, key=lambda s: s[0].upper())


def draw_twice(order, rand, primary, passes=2, adjust=None):
    keys = {}
    for _ in range(passes):
        for s in order:
            keys[s[0]] = rand.next()
            if adjust:
                keys[s[0]] = adjust(s, keys[s[0]])
        order = sorted(order, key=lambda s: (primary(s), keys[s[0]]))
    return order


def number(order, per_sex):
    counters = {}
    out = []
    for s in order:
        c = s[1] if per_sex else "both"
        counters[c] = counters.get(c, 0) + 1
        out.append((s[0], counters[c]))
    return out


def show(title, numbered):
    print(title)
    for name, pos in numbered:
        print("   ", pos, name)


def type0(seed, meet=None, sex=None):
    """Women only with sex "F": every skier still draws its numbers."""
    order = draw_twice(by_name(meet), Rand(seed), lambda s: s[1])
    return number([s for s in order if s[3] and sex in (None, s[1])], True)


def type1(seed, oldest=False, meet=None):
    def key(s):
        c = ord(s[2])
        return (155 - c if oldest else c, ord(s[1]))
    order = draw_twice(by_name(meet), Rand(seed), key)
    return number(order, False)


def type5(seed, heats=2):
    rand = Rand(seed)
    order = draw_twice(by_name(), rand, lambda s: s[1])
    heat = {}
    counter, sex = 0, None
    for s in order:
        if s[1] != sex:
            sex, counter = s[1], 0
        heat[s[0]] = counter
        counter = (counter + 1) % heats
    order = draw_twice(order, rand, lambda s: (ord("A") + heat[s[0]], ord(s[1])))
    return [(n, p, heat[n]) for n, p in number(order, True)]


# Add/del: the run holds ADAMS 1, BROWN 2 (women) and DAVIS 1, CLARK 2 (men),
# drawn by sex; EVANS and FOX are new.
HELD = {"ADAMS,Ann": 1, "BROWN,Bea": 2, "DAVIS,Dan": 1, "CLARK,Cy": 2}


def type8(seed, insert):
    spread = {"F": 32767 // 3, "M": 32767 // 3}

    def adjust(s, r):
        p = HELD.get(s[0], 0)
        if insert == "front":
            return p if p >= 1 else -(r // 2)
        if insert == "back":
            return p - 10000 if p >= 1 else r // 2
        return p * spread[s[1]] if p >= 1 else r

    order = draw_twice(by_name(), Rand(seed), lambda s: s[1], passes=1, adjust=adjust)
    return number(order, True)


if __name__ == "__main__":
    print("first numbers of seed 1:", [Rand(1).next() for _ in range(1)])
    show("type 0, seed 42", type0(42))
    show("type 0, seed 42, women only, with HILL (no bib)",
         type0(42, MEET + [("HILL,Hal", "M", "A", 0, True)], "F"))
    show("type 1, seed 7", type1(7))
    # A meet file read back classifies by birth year: without one, no class.
    show("type 1, seed 7, no classes (the CLI test)",
         type1(7, meet=[(n, x, "_", b, e) for n, x, c, b, e in MEET]))
    show("type 2, seed 99", type1(99, oldest=True))
    print("type 5, seed 5, two heats (name, position, heat)")
    for row in type5(5):
        print("   ", row)
    for insert in ("front", "back"):
        show("type 8 " + insert + ", seed 11", type8(11, insert))
    show("type 8 random, seed 4", type8(4, "random"))
