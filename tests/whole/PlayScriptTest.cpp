// ./play.sh as a person runs it: the game comes up from the project's root.
#include "GameSession.h"

#include <gtest/gtest.h>

TEST(PlayScriptTest, StartsTheGameWithItsMainMenu) {
    GameOptions options;
    options.program = KORVN_SOURCE_DIR "/play.sh";
    options.pictures = false;  // it finds them under the project's root
    GameSession game(options);
    ASSERT_TRUE(game.waitForWindow());
    EXPECT_TRUE(game.waitForScreen(
        [](const Canvas& shot) { return showsPicture(shot, "bg_menuMain.png"); }));
    game.close();
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_EQ(game.err(), "");
}

TEST(PlayScriptTest, WithoutADisplaySaysSoAndFails) {
    GameOptions options;
    options.program = KORVN_SOURCE_DIR "/play.sh";
    options.display = false;
    GameSession game(options);
    EXPECT_EQ(game.waitForExit(), 1);
    EXPECT_NE(game.err().find("needs a graphical display"), std::string::npos) << game.err();
    EXPECT_EQ(game.out(), "");
}
