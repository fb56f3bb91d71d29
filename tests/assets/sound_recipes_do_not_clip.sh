#!/usr/bin/env bash
# Makes every effect, loop and tune of the sound list and fails when sox
# reports clipped samples at any step: a clipped step is heard as crackle.
# Usage: sound_recipes_do_not_clip.sh SOURCE_DIR
set -uo pipefail
src=$1
tsv=$src/assets/sounds.tsv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
line=0
while IFS= read -r row || [ -n "$row" ]; do
    line=$((line + 1))
    case $row in "#"* | name* | "") continue ;; esac
    IFS=$'\t' read -r name kind _ <<<"$row"
    [ "$kind" = voice ] && continue
    if ! out=$("$src/tools/make_sounds.sh" "$tsv" "$line" "$work/out" "$work/stamp" 2>&1); then
        echo "line $line ($name): make_sounds failed: $out"
        failed=1
    elif grep -qi clipped <<<"$out"; then
        echo "line $line ($name): $out"
        failed=1
    fi
done <"$tsv"
[ $failed -eq 0 ] && echo "no sound recipe clips"
exit $failed
