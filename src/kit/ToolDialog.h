#pragma once
// The base of the extended mode's ten calculator dialogs: the windows' 8-point text, the
// tool-window habits with the close button and the close box, and the calculator button.
#include "platform/Form.h"

#include <functional>

class QPushButton;
class QToolButton;

namespace morvane {

class ToolDialog : public platform::Form {
public:
    // startCalculator is what the calculator button does.
    explicit ToolDialog(std::function<void()> startCalculator, QWidget* parent = nullptr);

    void SpeedButton1Click(); // the calculator button
    void BitBtn1Click();      // the close button: frees the main windows, then closes the window
    void FormClose();         // closing by any means frees the main windows

protected:
    // The close button, placed and given the tool-window habits.
    QPushButton* MakeCloseButton(QWidget* parent, const QString& caption, int x, int y, int w = 75, int h = 25);
    // The calculator button: a glyph and the tool tip "Spustí kalkulačku"; a click starts the calculator.
    QToolButton* MakeCalculatorButton(QWidget* parent, int x, int y);

private:
    std::function<void()> startCalculator_;
};

} // namespace morvane
