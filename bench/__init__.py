"""The benchmarks' runner (python3 -m bench.run_bench)."""
