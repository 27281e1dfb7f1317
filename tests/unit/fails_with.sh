#!/bin/sh
# Passes when a command fails as a build step should: it ends with an error
# status of its own (not a signal) and says why.
#   fails_with.sh MESSAGE command [arguments...]
message=$1
shift
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
    echo "fails_with: the command succeeded; it should have failed saying: $message" >&2
    exit 1
fi
if [ "$status" -gt 128 ]; then
    echo "fails_with: the command was killed by signal $((status - 128))" >&2
    exit 1
fi
case $output in
*"$message"*) exit 0 ;;
esac
echo "fails_with: the command failed (status $status) without saying: $message" >&2
exit 1
