#pragma once
// The about box: a borderless picture of the night sky that stays on top, with the version,
// the product's web address, the author's mail address, the credits and an OK button.
#include "kit/LazyWindow.h"
#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace morvane {

class TForm2 : public platform::Form {
public:
    explicit TForm2(QWidget* parent = nullptr);

    QLabel* Image1;       // the picture, filling the box
    QLabel* Label3;       // "verze " and the version
    QLabel* Label1;       // the web address; a click opens the page
    QLabel* Label2;       // the mail address; a click opens a new mail
    QLabel* Label4;       // the credits line
    QPushButton* BitBtn1; // OK, the default button (Enter presses it)

    void Label1Click();
    void Label2Click();
    void BitBtn1Click();
};

extern Lazy<TForm2> Form2;

// Shows the about box modeless, or brings it to the front; disables nothing.
void ShowAboutBox();
// Hides the about box when it is shown.
void HideAboutBox();

} // namespace morvane
