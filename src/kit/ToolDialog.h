#pragma once
// The base of the extended mode's ten calculator dialogs: the windows' 8-point text and the
// tool-window habits with the close button and the close box.
#include "platform/Form.h"

class QPushButton;

namespace morvane {

class ToolDialog : public platform::Form {
public:
    explicit ToolDialog(QWidget* parent = nullptr);

    void BitBtn1Click(); // the close button: frees the main windows, then closes the window
    void FormClose();    // closing by any means frees the main windows

protected:
    // The close button, placed and given the tool-window habits.
    QPushButton* MakeCloseButton(QWidget* parent, const QString& caption, int x, int y, int w = 75, int h = 25);
};

} // namespace morvane
