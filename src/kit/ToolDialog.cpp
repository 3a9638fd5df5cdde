/*
 * Base for the calculator dialogs: it sets the window font and wires a close button. Closing by
 * that button or by any other means re-enables the main windows.
 */
#include "kit/ToolDialog.h"

#include "kit/Controls.h"
#include "kit/ToolWindows.h"

#include <QPushButton>

namespace morvane {

ToolDialog::ToolDialog(QWidget* parent) : platform::Form(parent)
{
    UseWindowFont(this);
}

void ToolDialog::BitBtn1Click()
{
    // CloseToolWindow also fires the window's onClose, so FormClose re-enables the main windows a
    // second time.
    CloseToolWindow(this);
}

void ToolDialog::FormClose()
{
    ReleaseMainWindows();
}

QPushButton* ToolDialog::MakeCloseButton(QWidget* parent, const QString& caption, int x, int y, int w, int h)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, w, h);
    // The template overload ties the click to BitBtn1Click and onClose to FormClose.
    InstallToolWindowHabits(this, button, &ToolDialog::BitBtn1Click, &ToolDialog::FormClose);
    return button;
}

} // namespace morvane
