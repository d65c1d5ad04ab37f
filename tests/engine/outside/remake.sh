#!/usr/bin/env bash
# Remakes the files of this folder: sprite sheets packed by free-tex-packer-core, a bitmap font of
# four pages with kerning by msdf-bmfont-xml, and two particle files in an editor's form.
# The tools are installed from npm into a scratch folder, given as the first argument or made
# anew; the game's build and tests never need them or the network. It needs Debian's nodejs, npm
# and fontconfig.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
scratch="${1:-$(mktemp -d)}"
mkdir -p "$scratch"

# The font tool's version wants the older packer, which could still be loaded with require().
npm install --silent --prefix "$scratch/fonts" @pixi/msdf-bmfont-xml@3.0.0 maxrects-packer@2.7.3
npm install --silent --prefix "$scratch/sheets" free-tex-packer-core@0.3.9

NODE_PATH="$scratch/sheets/node_modules" node "$here/make-sheets.js" "$here"

# A serif face, because it kerns its capitals. One glyph fits a page of 24 x 24.
font="$(fc-match -f "%{file}" "DejaVu Serif:style=Book")"
work="$(mktemp -d)"
printf 'AVTo' >"$work/chars.txt"
for form in txt xml; do
    mkdir -p "$work/$form"
    (cd "$work/$form" && "$scratch/fonts/node_modules/.bin/msdf-bmfont" -f "$form" -o serif \
        -s 24 -m 24,24 -p 1 -r 2 -i "$work/chars.txt" "$font" >/dev/null)
done
cp "$work"/txt/serif.*.png "$here/"
cp "$work/txt/DejaVuSerif.fnt" "$here/serif.fnt"
cp "$work/xml/DejaVuSerif.fnt" "$here/serif-msdf.xml.fnt"
# The same font as a tool of plain bitmap fonts writes it, without the distance field's line.
grep -v '<distanceField' "$work/xml/DejaVuSerif.fnt" >"$here/serif.xml.fnt"
rm -r "$work"

NODE_PATH="$scratch/sheets/node_modules" node "$here/make-particles.js" "$here"
