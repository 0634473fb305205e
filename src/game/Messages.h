#pragma once

#include <cstdint>
#include <string_view>

#include "platform/CatalogueText.h"

namespace tholex {

// The messages of the status line. The table tells the window which one to
// show, and the window shows it in the person's language; the table itself
// keeps the text below, which is also what the C locale shows, word for
// word.
enum class Message : std::uint16_t {
    LayoutText,     // the status line as the window is laid out, before start-up empties it
    Empty,          // a new game; the person's token accepted
    YourMove,       // the machine has played and has not won
    MyMove,         // the trainer has played and has not won
    MachineWon,     // the machine's move made four in a row
    PersonWon,      // the person's move made four in a row
    TrainerWon,     // the trainer's move made four in a row
    PersonHasWon,   // a later request finds a line of the person's tokens
    MachineHasWon,  // a later request finds a line of the machine's tokens
    DrawOnClick,    // the person clicks a column of a full board without a line
    DrawOnRequest,  // the machine or the trainer is asked to move on that board
};

// The context of the status messages in the catalogues.
inline constexpr const char* kStatusContext = "Status";

// The table's text of a message, accents and spelling as the game has
// always shown them.
constexpr std::string_view TextOf(Message message) {
    switch (message) {
        case Message::LayoutText:
            return CatalogueText("Status", "info");
        case Message::Empty:
            return "";
        case Message::YourMove:
            return CatalogueText("Status", "à toi de jouer");
        case Message::MyMove:
            return CatalogueText("Status", "à moi de jouer");
        case Message::MachineWon:
            return CatalogueText("Status", "j'ai gagné");
        case Message::PersonWon:
            return CatalogueText("Status", "tu as gagné!");
        case Message::TrainerWon:
            return CatalogueText("Status", "il a gagné");
        case Message::PersonHasWon:
            return CatalogueText("Status", "Tu as gagné!");
        case Message::MachineHasWon:
            return CatalogueText("Status", "J'ai gagné!");
        case Message::DrawOnClick:
            return CatalogueText("Status", "nous sommes à égalité");
        case Message::DrawOnRequest:
            return CatalogueText("Status", "mous sommes à égalitéeu!");
    }
    return "";
}

}  // namespace tholex
