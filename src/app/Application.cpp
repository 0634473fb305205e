#include "app/Application.h"

#include <exception>

#include "platform/UserPrompts.h"

namespace tholex {

Application::Application(int& argc, char** argv, UserPrompts& prompts)
    : QApplication(argc, argv), prompts_(prompts) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        prompts_.ShowMessage(activeWindow(), QString::fromStdString(error.what()));
    } catch (...) {
        prompts_.ShowMessage(
            activeWindow(), QCoreApplication::translate("tholex::Application", "Unexpected error"));
    }
    return false;
}

}  // namespace tholex
