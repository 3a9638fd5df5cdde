// The about box: on top, disabling nothing, hidden by OK and by the switch to the basic mode.
#include "Fixture.h"

#include "app/ModeSwitch.h"
#include "app/NightSky.h"
#include "common/ProductAddresses.h"
#include "kit/ToolWindows.h"
#include "support/Widgets.h"

#include <QTest>

using namespace morvane;

namespace modestest {
namespace {

// The label checks require each label to lie inside the picture and to be at least as wide as its
// size hint, so no text is cut off.
TEST_F(WindowsTest, AboutBoxIsABorderlessPictureOnTop)
{
    EXPECT_TRUE(Form2->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(Form2->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form2->Client()->size(), QSize(350, 220));
    EXPECT_EQ(Form2->Image1->geometry(), QRect(0, 0, 350, 220));
    EXPECT_EQ(Form2->Label3->text(), QStringLiteral("verze 1.4"));
    EXPECT_TRUE(Form2->Label1->text().contains(testsupport::kProductPage));
    EXPECT_TRUE(Form2->Label2->text().contains(common::AuthorMailAddress()));
    EXPECT_FALSE(Form2->Label4->text().isEmpty());
    EXPECT_TRUE(Form2->BitBtn1->isDefault());
    for (QLabel* label : {Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4}) {
        EXPECT_TRUE(Form2->Image1->geometry().contains(label->geometry()));
        EXPECT_LE(label->sizeHint().width(), label->width()) << "cut off: " << label->text().toStdString();
    }
}

// 350·220·3/4 = 57750 pixels must have gray below 60, and more than 200 must be above 180.
TEST(NightSky, IsDarkWithStars)
{
    const QImage sky = NightSkyPicture(350, 220);
    ASSERT_EQ(sky.size(), QSize(350, 220));
    long dark = 0, bright = 0;
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x) {
            const int value = qGray(sky.pixel(x, y));
            dark += value < 60;
            bright += value > 180;
        }
    EXPECT_GT(dark, 350L * 220 * 3 / 4);
    EXPECT_GT(bright, 200);
    // Two calls give equal images, so the sky does not depend on a random seed.
    EXPECT_EQ(NightSkyPicture(350, 220), sky); // the same sky every time
}

// The box is modeless. The settings window opened by Vpoty1 disables Form1 but not the box, whose
// OK still hides it.
TEST_F(WindowsTest, AboutBoxDisablesNothingAndStaysUsableBesideAToolWindow)
{
    StartBasicMode();
    ShowAboutBox();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form4->isEnabled());

    ShowAboutBox(); // shown already: only brought to the front
    EXPECT_TRUE(Form2->isVisible());

    Form1->Vpoty1->trigger();
    EXPECT_TRUE(Form2->isEnabled());
    QTest::mouseClick(Form2->BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled()); // the settings window still holds the main windows
}

TEST_F(WindowsTest, AboutBoxOkAndEnterHideIt)
{
    ShowAboutBox();
    Form2->BitBtn1->click();
    EXPECT_FALSE(Form2->isVisible());
    ShowAboutBox();
    PressKey(Form2, Qt::Key_Return);
    EXPECT_FALSE(Form2->isVisible());
}

// Neither the switch to the extended mode nor BitBtn19 hides the box. BitBtn16 does, and so does
// SwitchToBasicMode even when the basic mode is already shown.
TEST_F(WindowsTest, SwitchToBasicModeHidesTheAboutBoxTheOtherSwitchDoesNot)
{
    StartBasicMode();
    ShowAboutBox();
    SwitchToExtendedMode();
    EXPECT_TRUE(Form2->isVisible());
    Form4->BitBtn19->click();
    EXPECT_TRUE(Form2->isVisible());
    Form4->BitBtn16->click();
    EXPECT_FALSE(Form2->isVisible());
    // Also when the basic mode is already shown.
    ShowAboutBox();
    SwitchToBasicMode();
    EXPECT_FALSE(Form2->isVisible());
}

TEST_F(WindowsTest, AboutBoxLinksOpenWithoutTheOnlineTest)
{
    system.online = false;
    // The signal is emitted directly with a placeholder href. The expected targets show the
    // address is not taken from that argument.
    Form2->Label1->linkActivated(QStringLiteral("#"));
    Form2->Label2->linkActivated(QStringLiteral("#"));
    ASSERT_EQ(system.opens.size(), 2u);
    EXPECT_EQ(system.opens[0].target, testsupport::kProductPage);
    EXPECT_EQ(system.opens[0].mode, platform::ShowMode::Maximized);
    EXPECT_EQ(system.opens[1].target, QStringLiteral("mailto:") + common::AuthorMailAddress());
    EXPECT_EQ(system.opens[1].mode, platform::ShowMode::Maximized);
    // With online set to false the links still open, both maximized, and no message shows.
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace modestest
