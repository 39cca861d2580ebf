#!/usr/bin/env python3
"""Writes the installed satellite list files from category TLE files.

Each file has the layout the title transfer tool writes: one CR, then CR LF (two empty lines),
a title line naming the category's file, then one line per satellite: the catalog number from
columns 3-7 of line 2, a blank, and the name line as it stands in the TLE file.

Usage: make_satellite_lists.py TLE_FOLDER OUTPUT_FOLDER
"""
import os
import sys

TITLES = {
    "alldat": "every catalogued satellite in one combined file",
    "amateur": "amateur radio satellites",
    "education": "satellites built by schools and universities",
    "engineering": "engineering and technology test satellites",
    "geo": "satellites in geostationary orbit",
    "geodetic": "geodetic survey satellites",
    "globalstar": "Globalstar communication satellites",
    "glo-ops": "GLONASS navigation satellites in operation",
    "goes": "GOES weather satellites",
    "gorizont": "Gorizont communication satellites",
    "gps-ops": "GPS navigation satellites in operation",
    "intelsat": "Intelsat communication satellites",
    "iridium": "Iridium communication satellites",
    "military": "miscellaneous military satellites",
    "molniya": "satellites in Molniya orbits",
    "musson": "Russian LEO navigation satellites",
    "nnss": "Navy navigation satellite system",
    "noaa": "NOAA weather satellites",
    "orbcomm": "Orbcomm messaging satellites",
    "other": "other satellites of interest",
    "other-comm": "other communication satellites",
    "radar": "radar calibration satellites",
    "raduga": "Raduga communication satellites",
    "resource": "earth resources satellites",
    "sarsat": "search and rescue satellites",
    "science": "space and earth science satellites",
    "stations": "space stations",
    "tdrss": "tracking and data relay satellites",
    "tle-new": "objects launched in the last 30 days",
    "visual": "the brightest satellites to watch by eye",
    "weather": "weather satellites",
    "x-comm": "experimental communication satellites",
}


def split_lines(data):
    """Lines ended by CR LF, a lone CR or a lone LF; the last may lack one."""
    lines, start, i = [], 0, 0
    while i < len(data):
        c = data[i:i + 1]
        if c in (b"\r", b"\n"):
            lines.append(data[start:i])
            if c == b"\r" and data[i + 1:i + 2] == b"\n":
                i += 1
            start = i + 1
        i += 1
    if start < len(data):
        lines.append(data[start:])
    return lines


def is_name_line(line):
    return line[:1] not in (b"1", b"2") and line[1:2] != b" "


def satellite_list(category, tle_bytes):
    lines = split_lines(tle_bytes)
    out = [b"\r\r\n", ("%s.txt - %s" % (category, TITLES[category])).encode("ascii") + b"\r\n"]
    for j, line in enumerate(lines):
        if is_name_line(line) and j + 2 < len(lines):
            out.append(lines[j + 2][2:7] + b" " + line + b"\r\n")
    return b"".join(out)


def main():
    tle_folder, output_folder = sys.argv[1], sys.argv[2]
    os.makedirs(output_folder, exist_ok=True)
    for category in TITLES:
        with open(os.path.join(tle_folder, category + ".txt"), "rb") as f:
            data = satellite_list(category, f.read())
        with open(os.path.join(output_folder, category + ".txt"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
