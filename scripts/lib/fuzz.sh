# Builds one libFuzzer target with clang and runs it for a bounded time.
# run_fuzzer WHAT TARGET SECONDS CORPUS [CMAKE_OPTION...]: CORPUS may be empty.
run_fuzzer() {
  local what="$1" target="$2" seconds="$3" corpus="$4"
  shift 4
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  echo "== $what fuzzer ($seconds s)"
  CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DKESTRA_FUZZ=ON -DKESTRA_WITH_SDL=OFF "$@" >/dev/null
  cmake --build "$root/build-fuzz" -j"$(nproc)" --target "$target"
  "$root/build-fuzz/tests/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 $corpus
}
