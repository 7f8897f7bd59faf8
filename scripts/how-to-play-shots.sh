#!/usr/bin/env bash
# The README's "How to play" pictures, played by the harness: a gathering level and a boss
# round in the bot's hands, the shop, a dish's cooking practice, the restaurant at work and
# the key cursor on the board.
#
#   scripts/how-to-play-shots.sh [--build DIR] [OUT_DIR]     (docs/how-to-play by default)
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/test
if [ "${1:-}" = "--build" ]; then build="${2:?}"; shift 2; fi
out="${1:-docs/how-to-play}"
mkdir -p "$out"
cmake --build "$build" -j2 --target wendmoor-harness images wendmoor_content wendmoor_sounds >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
harness() {
  XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/bin/wendmoor-harness" "$@" >&2
}
# Island 1's third level: oranges and gold tiles to gather, a bomb on its way.
harness run --level 1-3 --bot --seed 1 --frames 400 --shot "400:$out/level.png"
# The owl, island 1's creature, at the board's foot, its energy bar above.
harness run --level 1-12 --bot --seed 1 --frames 900 --shot "900:$out/boss.png"
harness shop-sheet --island 1 --out "$out/shop.png"
harness practice-demo --island 1 --out-dir "$work/practice"
cp "$work/practice/04-fill-the-pots.png" "$out/practice.png"
harness resto-sheet --island 1 --dishes 2 --out-dir "$work/resto"
cp "$work/resto/resto-1-2-3-eating.png" "$out/restaurant.png"
# Keys alone from the first start: the name, the story skipped, Play, the map, the level's
# card and page, then the key cursor two right and one down on the board, its tile picked.
printf '%s\n' '30 key Space' '250 key Space' '260 text wynnet' '265 key Return' '330 key Escape' \
  '525 key Space' '580 key Space' '680 key Space' '760 key Space' '830 key Space' \
  '900 key Right' '903 key Right' '906 key Down' '909 key Space' >"$work/keys.txt"
harness run --frames 915 --input "$work/keys.txt" --shot "915:$out/keys.png"
ls "$out"/*.png
