# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the test run: each step is timed, its output kept in a log of its own (and shown as
# it comes), and its outcome written to one summary file, so that the end of the run can say in
# a few lines which step failed and why (scripts/ci-summary.py prints it).
#
#   ci_steps_init SUMMARY_FILE LOG_FOLDER
#   ci_step NAME [--junit FILE] COMMAND...     runs COMMAND; answers its exit status
#   ci_part NAME / ci_part_fail / ci_part_end  the parts of one step's script (windows-test.sh)
#
# The summary file holds one line per step or part: name, start (seconds since 1970), seconds,
# "passed"/"failed", its log ("part-of:" the step's log, for a part) and the JUnit report of the
# ctest run it holds (or "-"), separated by tabs. A script run on
# its own, without CI_STEPS_SUMMARY, records nothing and behaves as before.

ci_steps_init() {
  export CI_STEPS_SUMMARY="$1" CI_STEPS_LOGS="$2"
  mkdir -p "$CI_STEPS_LOGS"
  : >"$CI_STEPS_SUMMARY"
}

ci_steps_record() {  # NAME START SECONDS STATUS LOG JUNIT
  [[ -n "${CI_STEPS_SUMMARY:-}" ]] || return 0
  local result=passed
  (($4 == 0)) || result=failed
  printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$result" "$5" "$6" >>"$CI_STEPS_SUMMARY"
}

ci_step() {
  local name="$1"
  shift
  local junit=-
  if [[ "${1:-}" == --junit ]]; then
    junit="$2"
    shift 2
  fi
  local log="$CI_STEPS_LOGS/$(tr -c 'A-Za-z0-9._-' '_' <<<"$name" | sed 's/_*$//').log"
  local started=$SECONDS start=$EPOCHREALTIME status=0
  echo "== $name"
  # The step's own output goes to the screen as before and into its log; the status is the
  # step's, not tee's.
  set +e
  CI_STEPS_PART_LOG="$log" "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  set -e
  ci_steps_record "$name" "$start" $((SECONDS - started)) "$status" "$log" "$junit"
  echo "== $name: $( ((status == 0)) && echo passed || echo "FAILED (exit status $status)") in $((SECONDS - started)) s"
  return "$status"
}

# The parts of a step that its own script runs one after another, each with its time and
# whether any check failed inside it. The part's lines are those of the step's log from the
# part's start, which the summary finds by the "== NAME" line that ci_part prints.
ci_part_name=""
ci_part_started=0
ci_part_start=0
ci_part_failures=0
ci_part() {
  ci_part_end
  ci_part_name="$1"
  ci_part_started=$SECONDS
  ci_part_start=$EPOCHREALTIME
  ci_part_failures=0
  echo "== $ci_part_name"
}
ci_part_fail() { ci_part_failures=$((ci_part_failures + 1)); }
ci_part_end() {
  [[ -n "$ci_part_name" ]] || return 0
  ci_steps_record "$ci_part_name" "$ci_part_start" $((SECONDS - ci_part_started)) \
    "$ci_part_failures" "part-of:${CI_STEPS_PART_LOG:-}" -
  ci_part_name=""
}
