#pragma once
// The catalogue editor window.
#include "platform/Form.h"

#include <QPushButton>
#include <QTabBar>

namespace morvane {

class TForm3 : public platform::Form {
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The six catalogues; the tab index is the catalogue kind's number.
    QTabBar* TabControl1;
    QPushButton* BitBtn3;   // "Zavřít", the close button
    void BitBtn3Click();
    void FormClose();
};

extern TForm3* Form3;

} // namespace morvane
