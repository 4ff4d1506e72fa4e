# Reads a ctest log (Testing/Temporary/LastTest.log) and prints each skipped
# test with the reason it gave, as GoogleTest writes it between the
# "Skipped" line and the "[  SKIPPED ]" line.
/^[0-9]+\/[0-9]+ Test: / { name = $3 }
/: Skipped$/ { grab = 1; reason = ""; next }
grab && /^\[  SKIPPED \]/ {
    print "  skipped " name ": " (reason == "" ? "(no reason given)" : reason)
    grab = 0
    next
}
grab { reason = reason (reason == "" ? "" : " ") $0 }
