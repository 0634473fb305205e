#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

#include "platform/UserPrompts.h"

namespace tholex::testing {

// Prompts answered from queues the test fills, recording what was asked and
// shown. A prompt with no answer queued counts as unexpected and answers as
// a cancel. whileOpen runs inside every prompt, as the person's actions would
// while it is on screen.
class FakePrompts final : public UserPrompts {
  public:
    struct FileCall {
        bool save = false;
        FileDialogSpec spec;
    };

    std::deque<QString> fileAnswers;  // "" is a cancelled dialog
    std::deque<Answer> confirmAnswers;
    std::deque<Answer> askAnswers;
    std::deque<QString> pictureAnswers;  // "" is a cancelled chooser
    std::vector<FileCall> fileCalls;
    QStringList confirmTexts;
    QStringList questions;  // the Yes/No questions asked
    QStringList messages;
    QStringList pictureFolders;  // the folder each picture chooser opened in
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
    // A Yes/No question: answered from askAnswers in turn; with none queued
    // it counts as unexpected and answers No, as closing the box does.
    Answer Ask(QWidget* parent, const QString& text) override {
        Opened(parent);
        questions << text;
        if (askAnswers.empty()) {
            ++unexpected;
            return Answer::No;
        }
        const Answer answer = askAnswers.front();
        askAnswers.pop_front();
        return answer;
    }
    QString OpenFileName(QWidget* parent, const FileDialogSpec& spec) override {
        return File(parent, spec, false);
    }
    QString SaveFileName(QWidget* parent, const FileDialogSpec& spec) override {
        return File(parent, spec, true);
    }
    QString OpenPictureName(QWidget* parent, const QString& folder) override {
        Opened(parent);
        pictureFolders << folder;
        if (pictureAnswers.empty()) {
            ++unexpected;
            return {};
        }
        const QString answer = pictureAnswers.front();
        pictureAnswers.pop_front();
        return answer;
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

}  // namespace tholex::testing
