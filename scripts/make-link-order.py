#!/usr/bin/env python3
"""Writes the link order of the hot functions (cmake/link-order.txt) from callgrind profiles.

A recalculation runs much distinct code once per product, so the functions it runs are packed together at the front
of each library's code, callers next to the callees they call most, and everything it never runs (error paths,
loading, the other product lines' rarely used rules) comes after them. The linker reads the list as a symbol
ordering file; a name it does not find (a function renamed since the list was made) is skipped without a word.

How the list is remade (from the top of the repository, after a bench build): a profile of the first evaluation and
a later full recalculation at 1,000 products decides the order; the functions that only the runner runs on a
realistic plan (reading the plan, writing the result) come after them.

    cmake --preset bench && cmake --build --preset bench -j3
    mkdir -p /tmp/order && B=build/bench/bin && L=build/bench/lib
    valgrind --tool=callgrind --demangle=no --compress-strings=no \
        --toggle-collect=_ZN6atrivo11SceneDriver11RecalculateEv --dump-after=_ZN6atrivo11SceneDriver11RecalculateEv \
        --callgrind-out-file=/tmp/order/recalc.%p $B/zelvaro_bench --benchmark_filter='BM_FullRecalculation/1000$' \
        --benchmark_min_time=0.0001
    python3 bench/gen_plan_real.py 1000 --real 0.6 --events none > /tmp/order/p1k.json
    valgrind --tool=callgrind --demangle=no --compress-strings=no --callgrind-out-file=/tmp/order/runner.out \
        $B/atrivo-run --quiet --catalogue examples/catalogue.json --out /tmp/order/p1k.result.json /tmp/order/p1k.json
    scripts/make-link-order.py --binary $L/libzelvaro_da.so --binary $L/libzelvaro_init.so \
        --binary $L/libatrivo_standin.so --binary $B/atrivo-run --binary $B/zelvaro_bench \
        /tmp/order/recalc.*.1 /tmp/order/recalc.*.2 --then /tmp/order/runner.out > cmake/link-order.txt

The order groups functions as the call graph does (each hot function joins the group of its most frequent caller
while the group stays within one page), then lays the groups out by instructions run per byte of code, densest first.
"""

import argparse
import collections
import os
import subprocess
import sys

PAGE = 4096


def symbol_sizes(binaries):
    """Code size of every function symbol of the given binaries, by mangled name (the largest where names repeat)."""
    sizes = {}
    for path in binaries:
        out = subprocess.run(["nm", "-S", "--defined-only", path], check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            parts = line.split()
            if len(parts) == 4 and parts[2] in "tTwWiI":
                sizes[parts[3]] = max(sizes.get(parts[3], 0), int(parts[1], 16))
    return sizes


def plain_name(name):
    """The symbol of a callgrind function name: without the recursion mark ('2) it may carry."""
    quote = name.find("'")
    return name if quote < 0 else name[:quote]


def read_profile(path, wanted_objects, self_cost, arcs):
    """Adds a profile's instructions per function and calls per caller and callee of the wanted binaries."""
    obj = fn = None
    cobj = cfn = None
    pending_call = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("ob="):
                obj = os.path.basename(line[3:].strip())
            elif line.startswith("fn="):
                fn = plain_name(line[3:].strip()) if obj in wanted_objects else None
                cobj = None
            elif line.startswith("cob="):
                cobj = os.path.basename(line[4:].strip())
            elif line.startswith("cfn="):
                cfn = plain_name(line[4:].strip())
                if cobj is None:
                    cobj = obj
            elif line.startswith("calls="):
                pending_call = True
                count = int(line[6:].split()[0])
                if fn is not None and cobj in wanted_objects and cfn != fn:
                    arcs[(fn, cfn)] += count
            elif line[:1].isdigit() or line[:1] in "+-*":
                if pending_call:
                    pending_call = False  # the inclusive cost of the call: not the caller's own
                    cobj = None
                elif fn is not None:
                    fields = line.split()
                    if len(fields) > 1:
                        self_cost[fn] += int(fields[1])


def layout(hot, arcs, sizes):
    """The functions of hot (instructions run by function) in groups of callers and callees, densest group first."""
    callers = collections.defaultdict(list)
    for (caller, callee), count in arcs.items():
        if caller in hot and callee in hot:
            callers[callee].append((count, caller))

    cluster_of = {fn: [fn] for fn in hot}
    cluster_size = {fn: max(sizes[fn], 1) for fn in hot}
    cluster_cost = dict(hot)
    leader = {fn: fn for fn in hot}
    for fn in sorted(hot, key=lambda f: (-hot[f], f)):
        if not callers[fn]:
            continue
        _, caller = max(callers[fn])
        into, moved = leader[caller], leader[fn]
        if into == moved or cluster_size[into] + cluster_size[moved] > PAGE:
            continue
        for member in cluster_of[moved]:
            leader[member] = into
        cluster_of[into].extend(cluster_of.pop(moved))
        cluster_size[into] += cluster_size.pop(moved)
        cluster_cost[into] += cluster_cost.pop(moved)

    order = sorted(cluster_of, key=lambda c: (-cluster_cost[c] / cluster_size[c], c))
    return [fn for c in order for fn in cluster_of[c]]


def ran(paths, wanted, sizes):
    """Instructions per function of our binaries that ran in the profiles, and the calls between them; never the
    cold parts split off functions (they stay with the cold code)."""
    self_cost = collections.Counter()
    arcs = collections.Counter()
    for path in paths:
        read_profile(path, wanted, self_cost, arcs)
    hot = {fn: cost for fn, cost in self_cost.items()
           if cost > 0 and fn in sizes and not fn.startswith("0x") and ".cold" not in fn}
    return hot, arcs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", action="append", required=True, help="a library or program whose functions are ordered")
    parser.add_argument("--then", action="append", default=[], metavar="PROFILE",
                        help="a profile whose functions that the first profiles did not run are laid after theirs")
    parser.add_argument("profiles", nargs="+", help="callgrind output files made with --demangle=no --compress-strings=no")
    args = parser.parse_args()

    sizes = symbol_sizes(args.binary)
    wanted = {os.path.basename(b) for b in args.binary}
    first, first_arcs = ran(args.profiles, wanted, sizes)
    order = layout(first, first_arcs, sizes)
    if args.then:
        later, later_arcs = ran(args.then, wanted, sizes)
        order += layout({fn: cost for fn, cost in later.items() if fn not in first}, later_arcs, sizes)
    sys.stdout.writelines(fn + "\n" for fn in order)


if __name__ == "__main__":
    main()
