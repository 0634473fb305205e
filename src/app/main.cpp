// The program entry: the game program in the current directory, with the
// desktop's message boxes and link opener. It takes no arguments and ends
// with exit code 0, or 1 when another program already plays in the folder.

#include "app/Program.h"
#include "platform/LinkOpener.h"
#include "platform/UserPrompts.h"

int main(int argc, char** argv) {
    tholex::DesktopPrompts prompts;
    tholex::DesktopLinkOpener links;
    return tholex::RunProgram(argc, argv, prompts, links);
}
