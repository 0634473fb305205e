#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "platform/UserPrompts.h"

namespace tholex::test {

// Prompts answered from queues the test fills. A prompt with no answer queued
// counts as unexpected and answers as a cancel. whileOpen runs inside every
// prompt, as the person's actions would while it is on screen.
class FakePrompts final : public UserPrompts {
  public:
    struct FileCall {
        bool save = false;
        FileDialogSpec spec;
    };

    std::deque<QString> fileAnswers;  // "" is a cancelled dialog
    std::deque<Answer> confirmAnswers;
    std::vector<FileCall> fileCalls;
    QStringList confirmTexts;
    QStringList messages;
    std::function<void(QWidget*)> whileOpen;
    int unexpected = 0;

    void ShowMessage(QWidget* parent, const QString& text) override {
        Opened(parent);
        messages << text;
    }
    Answer Confirm(QWidget* parent, const QString& text) override {
        Opened(parent);
        confirmTexts << text;
        if (confirmAnswers.empty()) {
            ++unexpected;
            return Answer::Cancel;
        }
        const Answer answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    Answer Ask(QWidget* parent, const QString& text) override {
        Opened(parent);
        confirmTexts << text;
        ++unexpected;  // the settings dialog asks no Yes/No question
        return Answer::No;
    }
    QString OpenFileName(QWidget* parent, const FileDialogSpec& spec) override {
        return File(parent, spec, false);
    }
    QString SaveFileName(QWidget* parent, const FileDialogSpec& spec) override {
        return File(parent, spec, true);
    }
    QString OpenPictureName(QWidget*, const QString&) override {
        ++unexpected;
        return {};
    }

  private:
    void Opened(QWidget* parent) {
        if (whileOpen) whileOpen(parent);
    }
    QString File(QWidget* parent, const FileDialogSpec& spec, bool save) {
        Opened(parent);
        fileCalls.push_back({save, spec});
        if (fileAnswers.empty()) {
            ++unexpected;
            return {};
        }
        const QString answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace tholex::test
