#!/bin/sh
# Builds the fuzz targets with clang and runs each on its seed corpus, in one of two ways:
#
#     fuzz/run.sh SECONDS [BUILD_DIR]       fuzzing for SECONDS per target (make fuzz)
#     fuzz/run.sh --runs N [BUILD_DIR]      a run that reproduces (make test)
#
# With --runs, each target first replays every seed, then tries N inputs in all from the
# fixed seed FUZZ_SEED (1 unless set) of libFuzzer's generator, starting from the seeds
# alone: the same command tries the same inputs again, so a failure it finds reproduces.
# With SECONDS, new inputs that a run finds go to BUILD_DIR/corpus/<target>/ and are
# where the next run starts (the seeds in fuzz/corpus/ stay as committed). Either way an
# input that breaks a property is saved in BUILD_DIR/artifacts/ and fails the run; each
# run's last lines give its executions.
set -eu
if [ "$1" = --runs ]; then
    runs=$2
    shift 2
else
    runs=
    seconds=$1
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)  # the targets work in a scratch folder: give them whole paths
jobs=${JOBS:-$(nproc)}
seed=${FUZZ_SEED:-1}
# libFuzzer draws mutations from the values the target compares, pointers among them: with
# the addresses the same from run to run, the same seed gives the same inputs.
same_addresses=
if [ -n "$runs" ] && setarch "$(uname -m)" -R true 2>/dev/null; then
    same_addresses="setarch $(uname -m) -R"
fi

top=$(cd "$here/.." && pwd)
# A build folder configured from another source folder (the fuzz folder alone, as it once was)
# starts afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$top" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$top" -B "$build" --preset fuzz >/dev/null
cmake --build "$build" -j "$jobs"
mkdir -p "$build/artifacts"
for target in record_file censor_file sound_file collect_input; do
    if [ -n "$runs" ]; then
        # The inputs it finds go to a folder emptied first, so that the next run starts
        # from the same seeds.
        found="$build/replay/$target"
        rm -rf "$found"
        mkdir -p "$found"
        limit="-runs=$runs -seed=$seed -reload=0"
        echo "== $target: the seeds, then $runs runs from seed $seed"
    else
        found="$build/corpus/$target"
        mkdir -p "$found"
        limit="-max_total_time=$seconds"
        echo "== $target: $seconds s"
    fi
    # -max_len keeps one input small enough that each of its jokes can be loaded and
    # searched for; -timeout catches a reader that hangs.
    # shellcheck disable=SC2086
    $same_addresses "$build/${target}_fuzz" $limit -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/${target}-" \
        "$found" "$here/corpus/$target" 2>"$build/$target.log" || {
        tail -n 60 "$build/$target.log"
        echo "== $target: FAILED (input in $build/artifacts/)"
        [ -z "$runs" ] || echo "== again with: FUZZ_SEED=$seed fuzz/run.sh --runs $runs $build"
        exit 1
    }
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$target.log" || true
done
