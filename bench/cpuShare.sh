# Sourced by the benches that hold a running program's CPU time against
# another's: $program is the process measured, $seconds how long.

# Time on a CPU of all the process's threads, in nanoseconds: the first
# field of each thread's schedstat, finer than the clock ticks of stat.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d", sum }'
}

# The share of one core the program takes over the seconds, in per cent,
# after two seconds to settle.
share() {
    local before after
    sleep 2
    before=$(cpu_ns "$program")
    sleep "$seconds"
    after=$(cpu_ns "$program")
    awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / 1e9 / s }'
}
