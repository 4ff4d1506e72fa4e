#include "game/Main.h"

#include "game/GameObjects.h"
#include "game/Options.h"
#include "game/StateMachine.h"

#include <iostream>

int korvn::main(int argc, char* argv[]) {
    Options options = Options::parse(argc, argv);
    switch (options.action) {
        case Options::Action::showHelp:
            std::cout << Options::usage();
            return 0;
        case Options::Action::showVersion:
            std::cout << "k o r v ' n " << KORVN_VERSION << "\n";
            return 0;
        case Options::Action::refuse:
            std::cerr << options.refusal << "\n";
            return 2;
        case Options::Action::play:
            break;
    }
    std::cout << "Initiating Game.\n";
    std::cout << "_________________\n\n";
    GameObjects objects(options.windowMode, options.mute);
    if (!objects.built()) {
        return 1;
    }
    return runStateMachine(&objects.game);
}
