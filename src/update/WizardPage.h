#pragma once
// What the five windows of the update wizard share: a 512 x 373 client area with a fixed
// border and no title-bar buttons, the side picture Image1, the white panel Panel1 that holds
// the window's texts, the line Bevel1 and the button row "< Zpět", "Další >", "Storno".
#include "platform/Form.h"

#include <QPixmap>

#include <initializer_list>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace wizard {

class WizardPage : public platform::Form {
public:
    enum class ButtonRow { Full, CancelOnly };
    explicit WizardPage(ButtonRow row = ButtonRow::Full, QWidget* parent = nullptr);

    QLabel* Image1;                 // 160 x 330, "pics\update.bmp"
    QFrame* Panel1;                 // 345 x 330, white
    QFrame* Bevel1;                 // the line above the buttons
    QPushButton* Button3 = nullptr; // "< Zpět"
    QPushButton* Button2 = nullptr; // "Další >"
    QPushButton* Button1;           // "Storno"

    // "Storno": asks whether to end the wizard; Yes ends it at once.
    virtual void Button1Click();
    // Closing the window ends the program at once.
    void FormClose();

    // The windows before and after this one in the wizard's order (none at its ends).
    void SetNeighbours(WizardPage* previous, WizardPage* next);

protected:
    WizardPage* Previous() const { return previous_; }
    WizardPage* Next() const { return next_; }
    // Shows the next window and hides this one.
    void GoNext();
    // Shows the window before this one; this one stays until the caller hides it.
    void ShowPrevious();
    // A label on the panel, wrapped to its width; red text when red is set.
    QLabel* NewLabel(const QString& text, bool red = false, int pixelSize = 0);
    // The same, put below the texts before it.
    QLabel* AddLabel(const QString& text, bool red = false, int pixelSize = 0);
    QLabel* AddPicture(const QPixmap& picture);
    // The heading of the panel: texts one below the other, the wizard's sign at the top right.
    // Gives the sign.
    QLabel* AddHeading(std::initializer_list<QLabel*> texts);

    QVBoxLayout* PanelLayout; // the texts of Panel1 from top to bottom

private:
    WizardPage* previous_ = nullptr;
    WizardPage* next_ = nullptr;
};

// The small pictures of the windows.
enum class Sign { Wizard, Online, Offline };
QPixmap DrawSign(Sign sign);

// Gives a label (or any widget's text) the wizard's red.
void MakeRed(QWidget* widget);

} // namespace wizard
