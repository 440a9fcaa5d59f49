#!/bin/sh
# Builds the fuzz targets with clang and runs each for SECONDS on its seed corpus:
#
#     fuzz/run.sh SECONDS [BUILD_DIR]
#
# New inputs that a run finds go to BUILD_DIR/corpus/<target>/ (the seeds in
# fuzz/corpus/ stay as committed); an input that breaks a property is saved in
# BUILD_DIR/artifacts/ and fails the run. Each run's last lines give its executions.
set -eu
seconds=$1
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build-fuzz}
mkdir -p "$build"
build=$(cd "$build" && pwd)  # the targets work in a scratch folder: give them whole paths
jobs=${JOBS:-$(nproc)}

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$jobs"
mkdir -p "$build/artifacts"
for target in record_file censor_file sound_file collect_input; do
    mkdir -p "$build/corpus/$target"
    echo "== $target: $seconds s"
    # -max_len keeps one input small enough that each of its jokes can be loaded and
    # searched for; -timeout catches a reader that hangs.
    "$build/${target}_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/${target}-" \
        "$build/corpus/$target" "$here/corpus/$target" 2>"$build/$target.log" || {
        tail -n 60 "$build/$target.log"
        echo "== $target: FAILED (input in $build/artifacts/)"
        exit 1
    }
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$target.log" || true
done
