#!/bin/bash
# The Python module's tests, run by pytest: skipped (status 77) where the
# module is not built or numpy or pytest is missing, never counted as
# passed; pytest's "no tests collected" (5) is a failure, as a suite that
# finds nothing has tested nothing.
# Usage: run_pytest.sh PYTHON MODULE_DIR
python=$1 module_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -x "$python" ] || [ ! -d "$module_dir/tunex" ]; then
  echo "skipped: the Python module is not built (pybind11-dev, python3-dev)"
  exit 77
fi
for needed in numpy pytest; do
  if ! "$python" -c "import $needed" 2>/dev/null; then
    echo "skipped: $needed is missing (python3-$needed)"
    exit 77
  fi
done
cd "$here" || exit 1
PYTHONPATH="$module_dir${PYTHONPATH:+:$PYTHONPATH}" "$python" -m pytest -q -p no:cacheprovider .
status=$?
[ "$status" -eq 5 ] && { echo "pytest collected no tests"; exit 1; }
exit "$status"
