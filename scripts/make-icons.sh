#!/usr/bin/env bash
# Makes the desktop icon in the sizes the hicolor icon theme asks for,
# resources/icons/hicolor/<N>x<N>.png, from the program's 32 x 32 icon
# (resources/icons/daubwise.png): the white around the ring made
# transparent, smaller sizes resampled smoothly, larger ones enlarged pixel
# by pixel so the drawing stays sharp. Needs ImageMagick; run it again
# after changing the icon and commit the pictures.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$repo/resources/icons"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

convert "$icons/daubwise.png" -alpha set -fuzz 8% -fill none \
    -draw "color 0,0 floodfill" -draw "color 31,0 floodfill" \
    -draw "color 0,31 floodfill" -draw "color 31,31 floodfill" "$work/base.png"
for size in 16 22 24 32 48 64 128 256; do
    case $size in
        32) filter=() ;;
        64 | 128 | 256) filter=(-filter point -resize "${size}x$size") ;;
        *) filter=(-filter Lanczos -resize "${size}x$size") ;;
    esac
    convert "$work/base.png" "${filter[@]}" -strip "png32:$icons/hicolor/${size}x$size.png"
done
