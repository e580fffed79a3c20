#!/usr/bin/env python3
"""check-includes.py BUILD_DIR : the core library compiles without its
precompiled headers.

The core's builds precompile the common standard headers and force them into
every file, so a file that forgot one would build there and break a build
without them. Listing each file's includes without the forced header costs
the preprocessor only: a file that names a standard facility its own
includes do not bring in is reported.
"""
import json
import pathlib
import re
import shlex
import subprocess
import sys

# What a file may use, and the headers (as libstdc++ lays them out) that
# declare it: the public one or the part of the library that holds it.
FACILITIES = [
    (r"std::(string|to_string|sto[ilfd]|stoul)\b", ["/string", "/bits/basic_string.h"]),
    (r"std::vector\b", ["/vector", "/bits/stl_vector.h"]),
    (r"std::(sort|stable_sort|clamp|find|find_if|count|count_if|remove_if|reverse|any_of|all_of|none_of|unique|"
     r"min_element|max_element|minmax|rotate|shuffle|transform|for_each|binary_search|replace|partition|"
     r"nth_element|copy_if)\b", ["/algorithm", "/bits/stl_algo.h"]),
    (r"std::(min|max|fill|fill_n|copy|equal|lower_bound|upper_bound)\b",
     ["/algorithm", "/bits/stl_algobase.h"]),
    (r"std::(shared_ptr|make_shared|weak_ptr)\b", ["/memory", "/bits/shared_ptr.h"]),
    (r"std::(unique_ptr|make_unique)\b", ["/memory", "/bits/unique_ptr.h"]),
    (r"std::(sqrt|sin|cos|tan|asin|acos|atan2?|floor|ceil|round|lround|fabs|pow|exp|log2?|log10|fmod|hypot|"
     r"trunc|isnan|isfinite|lerp)\b", ["/cmath", "/math.h"]),
    (r"\b(std::)?u?int(8|16|32|64)_t\b", ["/cstdint", "/stdint.h"]),
    (r"std::function\b", ["/functional", "/bits/std_function.h"]),
    (r"\b(std::)?(fprintf|snprintf|fopen|fclose|fread|fwrite|FILE|fputs|fgets|sscanf)\b",
     ["/cstdio", "/stdio.h"]),
    (r"std::(getenv|exit|abort|atoi|strtol|strtoul|strtod|malloc|free|system|rand|srand|qsort)\b",
     ["/cstdlib", "/stdlib.h"]),
    (r"\b(std::)?(memcpy|memset|memcmp|memmove|strlen|strcmp|strncmp|strchr|strrchr|strerror|strstr)\b",
     ["/cstring", "/string.h"]),
    (r"std::array\b", ["/array"]),
    (r"std::(map|multimap)\b", ["/map", "/bits/stl_map.h"]),
    (r"std::unordered_map\b", ["/unordered_map", "/bits/unordered_map.h"]),
]
NOISE = re.compile(r"//[^\n]*|/\*.*?\*/|\"(\\.|[^\"\\\n])*\"", re.S)


def core_commands(build):
    entries = json.loads((build / "compile_commands.json").read_text())
    return [e for e in entries if "/starlit_core.dir/" in e.get("command", "") and e["file"].endswith(".cpp")]


def preprocessor_args(command):
    """The compile's flags without its output, input and forced headers."""
    args = shlex.split(command)
    out, skip = [args[0]], False
    for a in args[1:]:
        if skip:
            skip = False
        elif a in ("-o", "-c", "-include", "-MF", "-MT", "-MQ"):
            skip = True
        elif a in ("-Winvalid-pch", "-MD", "-MMD") or a.startswith("-fsanitize"):
            continue
        else:
            out.append(a)
    return out


def dependencies(args, files):
    """{file: [headers it includes, however deep]} from one preprocessor run."""
    run = subprocess.run(args + ["-M"] + files, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        raise SystemExit("check-includes: the preprocessor failed (above)")
    deps = {}
    for rule in run.stdout.replace("\\\n", " ").splitlines():
        if ":" not in rule:
            continue
        _, names = rule.split(":", 1)
        names = names.split()
        if names:
            deps[str(pathlib.Path(names[0]).resolve())] = names[1:]
    return deps


def main():
    build = pathlib.Path(sys.argv[1])
    commands = core_commands(build)
    if not commands:
        raise SystemExit(f"check-includes: no core files in {build}/compile_commands.json")
    src = pathlib.Path(commands[0]["file"]).resolve().parent
    while src.name != "src" and src != src.parent:
        src = src.parent
    files = [str(pathlib.Path(e["file"]).resolve()) for e in commands]
    deps = dependencies(preprocessor_args(commands[0]["command"]), files)
    text_of = {}
    faults = []
    for f in files:
        if f not in deps:
            raise SystemExit(f"check-includes: no includes listed for {f}")
        headers = [str(pathlib.Path(d).resolve()) if not d.startswith("/") else d for d in deps[f]]
        own = [f] + [h for h in headers if h.startswith(str(src) + "/")]
        for path in own:
            if path not in text_of:
                text_of[path] = NOISE.sub(" ", pathlib.Path(path).read_text(errors="replace"))
        for pattern, providers in FACILITIES:
            if any(h.endswith(p) for h in headers for p in providers):
                continue
            for path in own:
                m = re.search(pattern, text_of[path])
                if m:
                    where = pathlib.Path(path).relative_to(src)
                    faults.append(f"{pathlib.Path(f).relative_to(src)}: {where} uses {m.group(0)}, "
                                  f"and nothing it includes declares it (#include <{providers[0][1:]}>)")
                    break
    for line in faults:
        print(line)
    print(f"{len(faults)} core files build only with the precompiled headers" if faults
          else f"{len(files)} core files include what they use")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
