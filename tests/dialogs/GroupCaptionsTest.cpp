// The green, bold group captions of the exposure, focal-ratio, field-of-view, guiding and
// image-size dialogs: each group looks, pixel for pixel, as a group styled "color: #008000;
// font-weight: bold" by Qt's style sheets, enabled and disabled.
#include "DialogsFixture.h"

#include "app/Windows.h"

#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace dialogstest {
namespace {

// The group's own painting, without its controls.
QImage Painted(QWidget* group)
{
    QPixmap picture(group->size());
    picture.fill(QColor(1, 2, 3));
    group->render(&picture, QPoint(), QRegion(), {});
    return picture.toImage();
}

// The same group drawn by the style sheet: the same caption, size, font and state.
QImage StyledAsSheet(const QGroupBox* group)
{
    QWidget parent;
    QFont font = group->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    parent.setFont(font);
    parent.setEnabled(group->isEnabled());
    QGroupBox reference(group->title(), &parent);
    reference.resize(group->size());
    reference.setStyleSheet(QStringLiteral("QGroupBox { color: #008000; font-weight: bold; }"));
    reference.ensurePolished();
    return Painted(&reference);
}

class GroupCaptionsTest : public SetupsTest {};

TEST_F(GroupCaptionsTest, EveryGroupLooksAsTheGreenBoldStyleSheetDrawsIt)
{
    using namespace morvane;
    const std::pair<platform::Form*, const char*> windows[] = {{Form8, "exposure"},
                                                               {Form9, "focal ratios"},
                                                               {Form10, "fields of view"},
                                                               {Form11, "guiding"},
                                                               {Form13, "image sizes"}};
    for (const auto& [window, name] : windows) {
        Open(window);
        const QList<QGroupBox*> groups = window->findChildren<QGroupBox*>();
        ASSERT_FALSE(groups.isEmpty()) << name;
        for (bool enabled : {true, false}) {
            window->setEnabled(enabled);
            for (QGroupBox* group : groups) {
                EXPECT_TRUE(Painted(group) == StyledAsSheet(group))
                    << name << ": " << group->title().toStdString() << (enabled ? "" : " (disabled)");
            }
        }
        window->setEnabled(true);
        window->Hide();
    }
}

} // namespace
} // namespace dialogstest
