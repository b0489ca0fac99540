#!/usr/bin/env bash
# Checks that each binary named is bound at load (BIND_NOW) and carries the stack protector.
set -u
status=0
for binary in "$@"; do
  if ! readelf -d "$binary" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW'; then
    echo "$binary: not linked with -z now"; status=1
  fi
  if ! readelf -d "$binary" | grep -q 'GNU_RELRO' && ! readelf -l "$binary" | grep -q 'GNU_RELRO'; then
    echo "$binary: no read-only relocations"; status=1
  fi
  if ! readelf --dyn-syms -W "$binary" | grep -q '__stack_chk_fail'; then
    echo "$binary: no stack protector"; status=1
  fi
done
[ $status -eq 0 ] && echo "$# binaries hardened"
exit $status
