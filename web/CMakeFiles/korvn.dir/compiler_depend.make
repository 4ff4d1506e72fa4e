# Empty compiler generated dependencies file for korvn.
# This may be replaced when dependencies are built.
