# Empty dependencies file for korvn_game.
# This may be replaced when dependencies are built.
