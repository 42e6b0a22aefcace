#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `dump` and `rewrite` of a large bookmark database beside Perl's Palm::PDB (libpalm-pdb-perl),
# a reader written apart from Linkstow, in one run: builds what it needs if necessary, makes a
# database of about 100 MB with bench/handheld/make_database, and runs each pair of commands
# alternately, pinned to the same cores (scripts/bench_pairs.py):
#
#   linkstow-cli dump FILE         against   tests/data/palm_pdb_read.pl FILE  (read and print)
#   linkstow-cli rewrite COPY      against   Palm::PDB's Load and Write of the same file
#
# the rewrite as users run it (keeping the version it replaces) and with the history off, and
# once more against Palm::PDB with its output flushed to the disk as the rewrite flushes its own;
# then the peak memory of each against the file's size.
#
#   scripts/bench-database.sh [PAIRS]   (10 unless given; BENCH_BUILD_DIR moves the build,
#                                        BENCH_CORES the cores, "4,5" unless given)
# Goals: each at most 2x Perl's time, peak memory at most 1.5x the file.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
pairs=${1:-10}
cores=${BENCH_CORES:-4,5}

for tool in perl python3 taskset /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench-database: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
perl -MPalm::PDB -e 1 2>/dev/null || { echo "bench-database: Palm::PDB is missing (libpalm-pdb-perl)" >&2; exit 1; }

cmake -S "$root" --preset bench -B "$build" >/dev/null
cmake --build "$build" --target linkstow-cli make_database >/dev/null
cli=$build/src/app/linkstow-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/linkstow-bench-database-XXXXXX")
trap 'rm -rf "$work"' EXIT
# Settings and the history of replaced databases of the benchmark's own: a rewrite keeps the
# version it replaces, and 100 MB copies must not pile up in the user's data folder.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
history_off="$work/history-off.reg"
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' '[HKEY_LOCAL_MACHINE\SOFTWARE\Quellby\LSW\1.0]' \
  '"LSW-HistoryVersions"=dword:00000000' >"$history_off"
# For dump, 65,000 records (the format holds at most 65,535) of about 1.6 KB each; for rewrite,
# which writes only what the handheld holds (ten links a folder), 100 records of about 1 MB.
"$build/bench/handheld/make_database" "$work/Many.PDB" 65000 1580
"$build/bench/handheld/make_database" "$work/original.pdb" 100 1040000
cp "$work/original.pdb" "$work/Bookmarks.PDB"
size=$(stat -c %s "$work/Many.PDB")
rewrite_size=$(stat -c %s "$work/original.pdb")
# Given "flush" as well, its output is flushed to the disk, as the rewrite flushes the database
# it writes.
cat >"$work/perl_rewrite.pl" <<'PERL'
use strict; use warnings; use IO::Handle; use Palm::PDB; use Palm::Raw;
my $pdb = Palm::PDB->new; $pdb->Load($ARGV[0]) or die "cannot load $ARGV[0]\n";
$pdb->Write($ARGV[1]);
if (($ARGV[2] // '') eq 'flush') {
  open(my $written, '<', $ARGV[1]) or die "cannot open $ARGV[1]\n"; $written->sync or die "cannot flush\n";
}
PERL
sync

echo "databases: $size bytes (dump), $rewrite_size bytes (rewrite); runs pinned to cores $cores"
python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --cores "$cores" "dump / Palm::PDB read and print" \
  "$cli dump $work/Many.PDB" -- "perl $root/tests/data/palm_pdb_read.pl $work/Many.PDB"
# The rewrite keeps the version it replaces (20 by default), a copy of the whole file that
# Palm::PDB does not make: measured as users run it, and with the history off. The copy each run
# starts from is flushed before it, so that the rewrite's own flush does not wait for it.
fresh_copy="cp $work/original.pdb $work/Bookmarks.PDB && sync"
python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --cores "$cores" \
  --prepare "$fresh_copy" "rewrite / Palm::PDB load and write" \
  "$cli rewrite $work/Bookmarks.PDB" -- "perl $work/perl_rewrite.pl $work/Bookmarks.PDB $work/perl.pdb"
python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --cores "$cores" \
  --prepare "$fresh_copy" "rewrite, history off / Palm::PDB load and write" \
  "$cli rewrite --registry $history_off $work/Bookmarks.PDB" -- \
  "perl $work/perl_rewrite.pl $work/Bookmarks.PDB $work/perl.pdb"
python3 "$root/scripts/bench_pairs.py" --runs "$pairs" --cores "$cores" \
  --prepare "$fresh_copy" "rewrite, history off / Palm::PDB load, write and flush" \
  "$cli rewrite --registry $history_off $work/Bookmarks.PDB" -- \
  "perl $work/perl_rewrite.pl $work/Bookmarks.PDB $work/perl.pdb flush"

peak_kib() { /usr/bin/time -f '%M' taskset -c "$cores" "$@" 2>&1 >/dev/null | tail -n 1; }
report_peak() {  # WHAT KIB FILE_SIZE [GOAL]
  python3 -c "import sys; k, s = int(sys.argv[1]), int(sys.argv[2]); r = k * 1024 / s; goal = sys.argv[4:]; print(f'{sys.argv[3]} peak memory: {k / 1024:.0f} MiB, {r:.2f}x the file' + ((' (goal <= ' + goal[0] + 'x: ' + ('met' if r <= float(goal[0]) else 'MISSED') + ')') if goal else ''))" "$2" "$3" "$1" "${@:4}"
}
report_peak "dump" "$(peak_kib "$cli" dump "$work/Many.PDB")" "$size" 1.5
cp "$work/original.pdb" "$work/Bookmarks.PDB"
report_peak "rewrite" "$(peak_kib "$cli" rewrite "$work/Bookmarks.PDB")" "$rewrite_size" 1.5
cp "$work/original.pdb" "$work/Bookmarks.PDB"
report_peak "rewrite, history off" "$(peak_kib "$cli" rewrite --registry "$history_off" "$work/Bookmarks.PDB")" \
  "$rewrite_size" 1.5
report_peak "Palm::PDB read and print" "$(peak_kib perl "$root/tests/data/palm_pdb_read.pl" "$work/Many.PDB")" "$size"
report_peak "Palm::PDB load and write" "$(peak_kib perl "$work/perl_rewrite.pl" "$work/original.pdb" "$work/perl.pdb")" "$rewrite_size"
