#pragma once

#include <QApplication>

namespace tholex {

class UserPrompts;

// The application object. An exception that escapes a handler of any window
// is shown in a message box and the program goes on, rather than tearing the
// event loop down.
class Application final : public QApplication {
  public:
    Application(int& argc, char** argv, UserPrompts& prompts);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    UserPrompts& prompts_;
};

}  // namespace tholex
