#!/usr/bin/env bash
# Checks of the dtmhost command line: commands answer, errors go to stderr
# with a non-zero exit.
set -u
dtmhost="$1"
fail=0
check() {  # description, expected status, command...
    local what="$1" want="$2"; shift 2
    "$@" >/tmp/dtmhost_cli_out.$$ 2>/tmp/dtmhost_cli_err.$$
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want"; cat /tmp/dtmhost_cli_err.$$; fail=1
    fi
}
check "items" 0 "$dtmhost" items
[ "$(wc -l </tmp/dtmhost_cli_out.$$)" = 1379 ] || { echo "FAIL: items prints 1379 lines"; fail=1; }
check "show by name" 0 "$dtmhost" show physical_block
grep -q '"name":"physical_block"' /tmp/dtmhost_cli_out.$$ || { echo "FAIL: show names the item"; fail=1; }
check "show unknown item" 1 "$dtmhost" show no_such_item
grep -q 'no item no_such_item' /tmp/dtmhost_cli_err.$$ || { echo "FAIL: unknown item message"; fail=1; }
check "unknown command" 2 "$dtmhost" frobnicate
check "bad --set" 2 "$dtmhost" show 1 --set novalue
check "missing module" 1 "$dtmhost" --module /nonexistent/module.so items
check "show a menu on a value" 0 "$dtmhost" show Tab_s_VQ_Z61_Supervision --set trans1_lock_access_status=2
grep -q '"definition":"phys_operation_hours"' /tmp/dtmhost_cli_out.$$ || { echo "FAIL: service access shows more"; fail=1; }
check "show a menu" 0 "$dtmhost" show Tab_s_VQ_Z61_Supervision
grep -q 'phys_operation_hours' /tmp/dtmhost_cli_out.$$ && { echo "FAIL: customer access shows less"; fail=1; }
check "dependents" 0 "$dtmhost" dependents
[ "$(wc -l </tmp/dtmhost_cli_out.$$)" = 548 ] || { echo "FAIL: dependents prints 548 lines"; fail=1; }
out_dir=$(mktemp -d)
check "resource bitmap" 0 "$dtmhost" resource bitmap 103 "$out_dir/logo.bmp"
[ "$(head -c 2 "$out_dir/logo.bmp")" = BM ] || { echo "FAIL: bitmap 103 is a BMP file"; fail=1; }
check "resource missing" 1 "$dtmhost" resource bitmap 999 "$out_dir/none.bmp"
check "info" 0 "$dtmhost" info
grep -q '"identNumber":5423' /tmp/dtmhost_cli_out.$$ || { echo "FAIL: info answers"; fail=1; }
export DTM_REGISTRY_FILE="$out_dir/registry.reg"
check "register" 0 "$dtmhost" register
grep -q '"DLLPATH"=' "$DTM_REGISTRY_FILE" || { echo "FAIL: register writes DLLPATH"; fail=1; }
check "unregister" 0 "$dtmhost" unregister
grep -q 'Tarsival Flow' "$DTM_REGISTRY_FILE" && { echo "FAIL: unregister removes the key"; fail=1; }
rm -rf "$out_dir"
rm -f /tmp/dtmhost_cli_out.$$ /tmp/dtmhost_cli_err.$$
exit $fail
