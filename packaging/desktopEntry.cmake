# Run at install time: writes the desktop entry for the prefix being
# installed to, escaping its paths the way desktop launchers unescape them,
# so that a prefix with spaces, quotes, $, %, newlines or tabs gives a
# valid entry.
#
# Expects KORVN_ENTRY_TEMPLATE, KORVN_ENTRY, KORVN_LAUNCHER and
# KORVN_WORKING_DIR.

# A value of type string: a backslash is written doubled, and a newline, a
# tab or a carriage return as its escape, so that the value stays on its
# line.
function(desktop_string value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One argument of an Exec key: quoted, with the characters that are special
# inside quotes escaped by a backslash, then escaped as a string, and a
# literal % doubled so that it is no field code.
function(desktop_exec_argument value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  desktop_string("${value}" value)
  string(REPLACE "%" "%%" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

desktop_exec_argument("${KORVN_LAUNCHER}" EXEC_PROGRAM)
desktop_string("${KORVN_WORKING_DIR}" WORKING_DIR)
configure_file("${KORVN_ENTRY_TEMPLATE}" "${KORVN_ENTRY}" @ONLY)
