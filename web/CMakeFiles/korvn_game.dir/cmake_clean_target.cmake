file(REMOVE_RECURSE
  "libkorvn_game.a"
)
