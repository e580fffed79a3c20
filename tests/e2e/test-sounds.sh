#!/usr/bin/env bash
# Every sound of the catalogue, as built: effects short, clean at both ends and
# levelled alike; music tracks of the right length, all at one loudness, never
# clipping, and the looping ones seamless where the end runs into the start.
# Usage: test-sounds.sh GAME-EXECUTABLE OUT-DIR (the game folder lies beside it).
set -uo pipefail

# K-weighting, the filter both level measures use (as the content pipeline)
kw="highpass 38 0.5q treble 4 1500"

# One file: prints "ROW<TAB>..." with its figures and "FAIL: ..." lines.
check_one() {
  local kind=$1 id=$2 f=$3 loop=$4 tmp=$5
  local len pk
  [ -f "$f" ] || { echo "FAIL: $id: ${f##*/game/} missing"; return; }
  len=$(soxi -D "$f" 2>/dev/null) || { echo "FAIL: $id: unreadable"; return; }
  if [ "$kind" = ambient ]; then
    pk=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    awk -v l="$len" 'BEGIN { exit !(l >= 5 && l <= 40) }' || echo "FAIL: $id: $len s long (5..40)"
    awk -v p="$pk" 'BEGIN { exit !(p < -0.5) }' || echo "FAIL: $id: peak $pk dBFS"
    return
  fi
  if [ "$kind" = snd ]; then
    local lv endpk max=0.9
    # the loudest 100 ms, K-weighted RMS
    lv=$(sox "$f" -t f32 -c 1 - gain -10 $kw | od -An -v -f -w4 |
      awk -v n=4410 '{ x = $1 * $1; s += x; if (NR > n) s -= w[NR % n]; w[NR % n] = x; if (s > m) m = s }
                     END { printf "%.1f\n", (m > 0) ? 10 + 10 * log(m / n) / log(10) : -120 }')
    pk=$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    endpk=$(sox "$f" -n trim -0.002 stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    printf 'ROW\tsnd\t%s\t%.3f\t%s\t%s\n' "$id" "$len" "$lv" "$pk"
    # the big third strengths, fireworks, shuffles, level start and power-ups may run long
    case " fireWork shuffle1 shuffle2 level-begin bomb3 crossfire3 Air 3 Water 3 boiling magic1 magic2 piorun1 " in
      *" $id "*) max=1.5 ;;
    esac
    awk -v l="$len" -v m="$max" 'BEGIN { exit !(l >= 0.03 && l <= m) }' || echo "FAIL: $id: $len s long (0.03..$max)"
    awk -v p="$pk" 'BEGIN { exit !(p < -0.5) }' || echo "FAIL: $id: peak $pk dBFS"
    awk -v v="$lv" 'BEGIN { exit !(v >= -30 && v <= -15) }' || echo "FAIL: $id: level $lv dB outside -30..-15"
    awk -v p="$endpk" 'BEGIN { exit !(p < -45) }' || echo "FAIL: $id: ends abruptly (last 2 ms at $endpk dBFS)"
    return
  fi
  local w=$tmp/${f##*/}.wav ld er sr seam
  # decoded once (its peak measured on the way), then read as plain samples
  pk=$(sox "$f" "$w" stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  ld=$(sox "$w" -n $kw stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
  awk -v p="$pk" 'BEGIN { exit !(p < -0.5) }' || echo "FAIL: $id: peak $pk dBFS"
  awk -v v="$ld" 'BEGIN { exit !(v >= -23 && v <= -21) }' || echo "FAIL: $id: loudness $ld dB, not -22 +-1"
  if [ "$loop" != 1 ]; then
    printf 'ROW\tmusic\t%s\t%.2f\t%s\t%s\t-\t-\t-\n' "$id" "$len" "$ld" "$pk"
    awk -v l="$len" 'BEGIN { exit !(l >= 2 && l <= 15) }' || echo "FAIL: $id: jingle $len s long (2..15)"
    rm -f "$w"; return
  fi
  awk -v l="$len" 'BEGIN { exit !(l >= 60 && l <= 150) }' || echo "FAIL: $id: loop $len s long (60..150)"
  # No gap and no jump: the last and the first 50 ms are both sounding and
  # within 8 dB of each other.
  er=$(sox "$w" -n trim -0.05 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
  sr=$(sox "$w" -n trim 0 0.05 stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')
  awk -v a="$er" -v b="$sr" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(a > -45 && b > -45 && d <= 8) }' ||
    echo "FAIL: $id: gap or level jump at the loop point (end $er dB, start $sr dB)"
  # No click: a click is a break in the waveform. Across the join (the last
  # 30 ms, then the first 30 ms), low-passed at 8 kHz to set the codec's own
  # hiss aside, the second difference round the join must not stand out
  # against its largest value before the join and in the first ms after it.
  sox "$w" -t f32 -c 1 "$tmp/$id.end.raw" trim -0.03
  sox "$w" -t f32 -c 1 "$tmp/$id.start.raw" trim 0 0.03
  seam=$(cat "$tmp/$id.end.raw" "$tmp/$id.start.raw" | sox -t f32 -r 44100 -c 1 - -t f32 - lowpass 8000 |
    od -An -v -f -w4 |
    awk -v n0=1323 '{ x[NR] = $1 }
      END { for (i = 3; i <= NR; i++) {
              d = x[i] - 2 * x[i - 1] + x[i - 2]; if (d < 0) d = -d
              if (i > 200 && i <= n0 - 10) { if (d > a) a = d }
              else if (i > n0 - 10 && i <= n0 + 12) { if (d > j) j = d }
              else if (i > n0 + 12 && i <= n0 + 56) { if (d > b) b = d } }
            printf "%.4f/%.4f\n", j, (a > b) ? a : b }')
  printf 'ROW\tmusic\t%s\t%.2f\t%s\t%s\t%s\t%s\t%s\n' "$id" "$len" "$ld" "$pk" "$er" "$sr" "$seam"
  awk -v s="$seam" 'BEGIN { split(s, v, "/"); exit !(v[1] <= 2 * v[2] + 0.0005) }' ||
    echo "FAIL: $id: a click at the loop point (join/around $seam)"
  rm -f "$w" "$tmp/$id.end.raw" "$tmp/$id.start.raw"
}

if [ "${1:-}" = --one ]; then
  # --one OUT-DIR KIND ID PATH LOOP: check one file into OUT-DIR/ID.res
  res=$2/$(printf %s "$4" | tr ' /' '__').res
  check_one "$3" "$4" "$5" "$6" "$2" >"$res" 2>&1
  exit 0
fi

game=$1 out=$2
gamedir=$(dirname "$game")/game
cat=$gamedir/data/globalSnd.dat
rm -rf "$out"; mkdir -p "$out"
[ -f "$cat" ] || { echo "FAIL: no catalogue $cat"; exit 1; }

# catalogue rows: kind, id, path, loop flag - one per line, NUL-free
awk -v g="$gamedir" '
  /^\t(music|snd)[0-9]+ *\{/ { kind = ($1 ~ /^music/) ? "music" : "snd"; id = url = ""; loop = 0 }
  /^\t\tid *=/   { sub(/^[^"]*"/, ""); sub(/".*$/, ""); id = $0 }
  /^\t\turl *=/  { sub(/^[^"]*"/, ""); sub(/".*$/, ""); url = $0 }
  /^\t\tloop *=/ { loop = $3 + 0 }
  /^\t\}/ && kind { print kind "\t" id "\t" g "/" url "\t" loop; kind = "" }
' "$cat" >"$out/catalogue.tsv"
# the park's ambience is loaded by path, outside the catalogue
printf 'ambient\tambient1\t%s\t0\n' "$gamedir/sfx/soundfx/ambient1.ogg" >>"$out/catalogue.tsv"

# two files at a time (the machine has two cores)
tr '\t' '\n' <"$out/catalogue.tsv" | tr '\n' '\0' | xargs -0 -n 4 -P 2 "$0" --one "$out"

grep -h '^ROW' "$out"/*.res >"$out/rows.tsv"
grep -h '^FAIL' "$out"/*.res >"$out/fails.txt"
problems=$(wc -l <"$out/fails.txt")
bad() { echo "FAIL: $*" >>"$out/fails.txt"; problems=$((problems + 1)); }
[ "$(grep -c '^ROW.snd' "$out/rows.tsv")" -eq 54 ] || bad "not 54 effects checked"
[ "$(grep -c '^ROW.music' "$out/rows.tsv")" -eq 17 ] || bad "not 17 tracks checked"

# Variations of one idea stay within 1.5 dB of each other.
for group in "Coin " "building " "cleaning " "dog-"; do
  awk -F'\t' -v g="$group" '$2 == "snd" && index($3, g) == 1 { v = $5; if (!n++) lo = hi = v; if (v < lo) lo = v; if (v > hi) hi = v }
                            END { exit !(n >= 4 && hi - lo <= 1.5) }' "$out/rows.tsv" ||
    bad "the \"$group\" variations differ in level by more than 1.5 dB"
done
# Bonus strengths grow: each louder and no shorter than the one before.
for b in "bomb" "crossfire" "Air " "Water "; do
  awk -F'\t' -v b="$b" '$2 == "snd" && index($3, b) == 1 && length($3) == length(b) + 1 {
                          k = substr($3, length(b) + 1); lv[k] = $5; ln[k] = $4 }
                        END { exit !(lv[1] < lv[2] && lv[2] < lv[3] && ln[1] <= ln[2] && ln[2] <= ln[3]) }' "$out/rows.tsv" ||
    bad "the strengths of \"$b\" do not grow"
done

{
  printf '%-16s %8s %7s %7s\n' effect seconds level peak
  awk -F'\t' '$2 == "snd" { printf "%-16s %8s %7s %7s\n", $3, $4, $5, $6 }' "$out/rows.tsv"
  printf '\n%-24s %8s %7s %7s %8s %8s %s\n' track seconds loud peak end50ms start50ms seam
  awk -F'\t' '$2 == "music" { printf "%-24s %8s %7s %7s %8s %8s %s\n", $3, $4, $5, $6, $7, $8, $9 }' "$out/rows.tsv"
} | tee "$out/figures.txt"
if [ "$problems" -gt 0 ]; then
  cat "$out/fails.txt"
  echo "$problems problem(s)"
  exit 1
fi
echo "ok"
