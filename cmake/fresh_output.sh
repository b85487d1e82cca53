#!/bin/sh
# Compiler launcher that removes the output (after -o) before compiling. A
# precompiled header's compile would otherwise read its own stale .gch, which
# gives it another compiler-cache key than a fresh clone's build.
prev=
for arg in "$@"; do
  if [ "$prev" = "-o" ]; then
    rm -f "$arg"
  fi
  prev=$arg
done
exec "$@"
