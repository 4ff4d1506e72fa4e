# Empty dependencies file for korvn.
# This may be replaced when dependencies are built.
