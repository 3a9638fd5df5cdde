#include "kit/ToolDialog.h"

#include "kit/Controls.h"
#include "kit/ToolWindows.h"
#include "platform/Icons.h"

#include <QPushButton>
#include <QToolButton>

namespace morvane {

ToolDialog::ToolDialog(std::function<void()> startCalculator, QWidget* parent)
    : platform::Form(parent), startCalculator_(std::move(startCalculator))
{
    UseWindowFont(this);
}

void ToolDialog::SpeedButton1Click()
{
    if (startCalculator_)
        startCalculator_();
}

void ToolDialog::BitBtn1Click()
{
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
    InstallToolWindowHabits(this, button, &ToolDialog::BitBtn1Click, &ToolDialog::FormClose);
    return button;
}

QToolButton* ToolDialog::MakeCalculatorButton(QWidget* parent, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setIcon(platform::ThemeIcon(QStringLiteral("accessories-calculator"), QStyle::SP_ComputerIcon));
    button->setIconSize(QSize(18, 18));
    button->setGeometry(x, y, 25, 25);
    button->setToolTip(QStringLiteral("Spustí kalkulačku"));
    platform::OnClick(button, this, &ToolDialog::SpeedButton1Click);
    return button;
}

} // namespace morvane
