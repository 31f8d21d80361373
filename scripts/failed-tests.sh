# Sourced by test.sh and scripts/windows.sh:
#   ctest_naming_failures LIST BUILD [CTEST_OPTION…]
# runs ctest on the build folder BUILD and adds the name of every test that
# failed to the file LIST, one a line with the folder's name before it, so
# that test.sh can name them all at its end. Fails when a test failed.
ctest_naming_failures() {
  local list=$1 build=$2
  shift 2
  local log="$build/Testing/Temporary/LastTestsFailed.log"
  rm -f "$log"  # ctest leaves the last run's there when this one has none
  if ctest --test-dir "$build" "$@"; then
    return 0
  fi
  if [ -s "$log" ]; then
    sed "s|^[0-9]*:|$(basename "$build"): |" "$log" >>"$list"
  else
    echo "$(basename "$build"): ctest failed before any test" >>"$list"
  fi
  return 1
}
