// The declination rows of the basic-mode window's point-exposure and star-trail groups, the
// exposure dialog and the image-size dialog: degrees, minutes and seconds as the user types them.
#include "Fixture.h"

#include "app/BasicModeWindow.h"
#include "dialogs/ExposureDialog.h"
#include "dialogs/ImageSizeDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace morvane;

namespace modestest {
namespace {

struct DeclinationCase {
    const char* name;
    platform::Form* (*window)();
    QLabel* (*caption)();
    QLineEdit* (*degrees)();
    QLineEdit* (*minutes)();
    QLineEdit* (*seconds)();
    const char* hint;
};

class DeclinationRow : public WindowsTest, public ::testing::WithParamInterface<DeclinationCase> {
protected:
    void ShowWindow() const
    {
        platform::Form* window = GetParam().window();
        window->Show();
        // The basic-mode window stays in its mode.
        if (window == Form1)
            Form1->Timer1->stop();
        QApplication::processEvents();
    }
};

// Typing more digits than a field holds keeps its first ones: 3 for the degrees, 2 for the
// minutes and the seconds.
TEST_P(DeclinationRow, FieldsKeepTheirFirstTypedDigits)
{
    ShowWindow();
    const std::pair<QLineEdit*, const char*> fields[] = {
        {GetParam().degrees(), "123"}, {GetParam().minutes(), "45"}, {GetParam().seconds(), "56"}};
    const char* typed[] = {"1234", "456", "567"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* field = fields[i].first;
        EXPECT_EQ(field->text(), QStringLiteral("0"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(typed[i]));
        EXPECT_EQ(field->text(), QString::fromLatin1(fields[i].second)) << i;
        EXPECT_EQ(field->toolTip(), QString::fromUtf8(GetParam().hint)) << i;
    }
}

// The caption names the degrees; a sign stands right behind each field.
TEST_P(DeclinationRow, CaptionNamesTheDegreesAndEachFieldHasItsSign)
{
    ShowWindow();
    QLabel* caption = GetParam().caption();
    EXPECT_EQ(caption->text(), QStringLiteral("Deklinace:"));
    EXPECT_EQ(caption->buddy(), GetParam().degrees());
    const std::pair<QLineEdit*, QString> signs[] = {{GetParam().degrees(), QStringLiteral("°")},
                                                    {GetParam().minutes(), QStringLiteral("'")},
                                                    {GetParam().seconds(), QStringLiteral("''")}};
    for (const auto& [field, sign] : signs) {
        const QPoint behind = field->geometry().topRight() + QPoint(4, 4);
        const auto* label = qobject_cast<QLabel*>(field->parentWidget()->childAt(behind));
        ASSERT_NE(label, nullptr) << sign.toStdString();
        EXPECT_EQ(label->text(), sign);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, DeclinationRow,
    ::testing::Values(
        DeclinationCase{"basicPointExposure", []() -> platform::Form* { return Form1; }, [] { return Form1->Label20; },
                        [] { return Form1->D4; }, [] { return Form1->D5; }, [] { return Form1->D6; },
                        "Zadejte deklinaci od -90° do 90°"},
        DeclinationCase{"basicStarTrail", []() -> platform::Form* { return Form1; }, [] { return Form1->Label1; },
                        [] { return Form1->D1; }, [] { return Form1->D2; }, [] { return Form1->D3; },
                        "Zadejte deklinaci od -90° do 90°"},
        DeclinationCase{"exposureDialog", []() -> platform::Form* { return Form8; }, [] { return Form8->Label21; },
                        [] { return Form8->d4; }, [] { return Form8->d5; }, [] { return Form8->d6; }, ""},
        DeclinationCase{"imageSizeDialog", []() -> platform::Form* { return Form13; }, [] { return Form13->Label1; },
                        [] { return Form13->D1; }, [] { return Form13->D2; }, [] { return Form13->D3; },
                        "Zadejte deklinaci od -90° do 90°"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace modestest
