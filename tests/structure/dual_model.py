#!/usr/bin/env python3
"""An independent model of the dual moguls bracket, written from the rules alone.

It prints the values bracket_test.cpp pins: seed tables, bracket shapes,
a shuffled seeding and the places of a 33-skier bracket whose favourites
win every heat. Run it by hand (python3 dual_model.py); it is not part of ctest.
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


def seed_table(size):
    """Position p (1-based) holds seed t[p-1]."""
    t = [1]
    s = 1
    while s < size:
        out = []
        for p, x in enumerate(t, start=1):
            pair = (x, 2 * s + 1 - x) if p % 2 == 1 else (2 * s + 1 - x, x)
            out.extend(pair)
        t = out
        s *= 2
    return t


def shape(n, runoff):
    if n == 0:
        return -1, []
    rounds, left = 0, n - 1
    while left > 0 and rounds < 10:
        left //= 2
        rounds += 1
    heats = [2 ** (rounds - 1 - r) for r in range(rounds)]
    heats[0] = n - 2 ** (rounds - 1)
    if runoff == 4:
        heats[-1] += 1
    if runoff == 8:
        heats[-1] += 3
        if rounds >= 2:
            heats[-2] += 2
    return rounds, heats


def shuffled_positions(n, frm, to, seed):
    """Seeds 1..n, shuffled by blocks with the request's seed."""
    rand = Rand(seed)
    a, b = frm - 1, to - 1
    keys = []
    for u in range(1, n + 1):
        key = u
        if u > b:
            key = b + rand.next() / 32767
        elif u > a:
            key = a + rand.next() / 32767
        keys.append((key, u))
    order = [u for _, u in sorted(keys, key=lambda k: k[0])]
    size = 1
    while size < n:
        size *= 2
    table = seed_table(size)
    # the k-th in key order takes the position where seed k sits
    pos_of_seed = {seed_k: p for p, seed_k in enumerate(table, start=1)}
    return {u: pos_of_seed[k] for k, u in enumerate(order, start=1)}


def favourites_win(n, runoff):
    """Every heat won by the lower seed; returns {seed: final place}."""
    rounds, heats = shape(n, runoff)
    size = 1
    while size < n:
        size *= 2
    table = seed_table(size)
    seat = {p: s for p, s in enumerate(table, start=1) if s <= n}
    l1 = {1: 4, 2: 3, 5: 8, 6: 7}
    l2 = {1: 10, 2: 9, 3: 12, 4: 11}
    for r in range(rounds):
        nxt = {}
        top = max(seat) if seat else 0
        for k in range(1, (top + 1) // 2 + 1):
            a, b = seat.get(2 * k - 1), seat.get(2 * k)
            if r == 0 and a is None:
                a, b = b, None
            if a is None:
                continue
            if b is None:
                if r == 0:
                    nxt[k] = a
                continue
            w, lo = (a, b) if a < b else (b, a)
            nxt[k] = w
            lp = 0
            if r == rounds - 2:
                lp = l1.get(k, 0)
            if r == rounds - 3:
                lp = l2.get(k, 0)
            if runoff != 8 and r + 1 < rounds and lp > 2 * heats[r + 1]:
                lp = 0
            if lp:
                nxt[lp] = lo
        last = seat
        seat = nxt
    places = {}
    for k in range(1, 5):
        if k in seat:
            places[seat[k]] = 2 * k - 1
            other = last.get(2 * k) if last.get(2 * k - 1) == seat[k] else last.get(2 * k - 1)
            if other is not None:
                places[other] = 2 * k
    return places


if __name__ == "__main__":
    for size in (2, 4, 8, 16, 32):
        print(size, seed_table(size))
    for n, runoff in ((2, 0), (3, 0), (5, 0), (5, 4), (8, 8), (16, 4), (33, 8)):
        print("shape", n, runoff, shape(n, runoff))
    t64 = seed_table(64)
    print("33: positions of seeds 32 and 33:", t64.index(32) + 1, t64.index(33) + 1)
    print("shuffle All, 6 skiers, seed 7:", shuffled_positions(6, 1, 1, 7))
    print("shuffle FIS, 20 skiers, seed 3:", shuffled_positions(20, 17, 33, 3))
    print("favourites 33, runoff 8:", sorted(favourites_win(33, 8).items(), key=lambda i: i[1]))
    print("favourites 16, runoff 4:", sorted(favourites_win(16, 4).items(), key=lambda i: i[1]))
    print("favourites 5, runoff 4:", sorted(favourites_win(5, 4).items(), key=lambda i: i[1]))
