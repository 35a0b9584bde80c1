// The panel of Options > "Teach the game...": what to do now, what was
// learned lately and what the pack still lacks; a question is shown
// beside the picture it is about, with a line to answer in. It stays
// beside the game (not modal) while the user plays.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/teach_view.h"

namespace dw::ui {

class TeachPanel final : public QDialog, public TeachView {
public:
    explicit TeachPanel(QWidget* parent);

    // The user's answer, and the user closing the panel.
    std::function<void(const std::string&)> answered;
    std::function<void()> closed;

    // TeachView
    void ShowTeaching(const TeachProgress& progress) override;
    void AskTeachQuestion(std::string_view text, const PixelImage& picture) override;
    void CloseTeaching() override;

protected:
    void reject() override;

private:
    void SendAnswer();
    void PlaceBesideTheWindow();
    void KeepOnScreen();

    QLabel* instruction_;
    QLabel* count_;
    QListWidget* learned_;
    QListWidget* missing_;
    QWidget* questionBox_;
    QLabel* picture_;
    QLabel* question_;
    QLineEdit* answer_;
    QPushButton* answerButton_;
    bool closing_ = false;
    bool placed_ = false;
};

}  // namespace dw::ui
