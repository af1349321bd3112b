#!/bin/sh
# The pay ledger's SIGKILL run at a larger size than the test suite's (1,000 replies):
# tools/pay_kill_soak.sh [build dir] [replies], 20,000 replies by default.
set -e
build=${1:-build/test}
QM_PAY_KILL_REPLIES=${2:-20000} QM_HEADLESS=1 TZ=UTC \
  "$build/tests_sdk" --gtest_filter='PayKill.*' --gtest_brief=1
