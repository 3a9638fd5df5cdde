// Manual pages, the product's web page and the mail link, as the shell is asked to open them.
#include "Fixture.h"

#include "common/ProductAddresses.h"
#include "kit/Links.h"
#include "support/Widgets.h"

using namespace morvane;

namespace modestest {
namespace {

using platform::ShowMode;

// One menu item or button that opens a link, with the target and window mode the shell must be
// asked for.
struct LinkCase {
    const char* name;
    void (*act)();
    const char* target; // nullptr: the product's web page; "mailto:": the author's address
    ShowMode mode;
};

class Link : public WindowsTest, public ::testing::WithParamInterface<LinkCase> {};

// Each item asks the shell exactly once and shows no message.
TEST_P(Link, AsksTheShellOnce)
{
    // Online, so the web-page items open the page instead of reporting that the user is offline.
    system.online = true;
    GetParam().act();
    ASSERT_EQ(system.opens.size(), 1u);
    QString target = GetParam().target ? QString::fromUtf8(GetParam().target) : testsupport::kProductPage;
    // The bare "mailto:" target expects the author's address appended to it.
    if (target == QStringLiteral("mailto:"))
        target += common::AuthorMailAddress();
    EXPECT_EQ(system.opens[0].target, target);
    // Menu items ask for a maximized window; the launcher's manual button alone asks for a normal
    // one.
    EXPECT_EQ(system.opens[0].mode, GetParam().mode);
    EXPECT_TRUE(Messages().empty());
}

// Basic-mode items come from Form1, launcher items and the manual button from Form4; the same page
// opened from either window must give the same target.
INSTANTIATE_TEST_SUITE_P(
    Items, Link,
    ::testing::Values(
        LinkCase{"basicIndex", [] { Form1->Index1->trigger(); }, "html/index.html", ShowMode::Maximized},
        LinkCase{"basicDescription", [] { Form1->Popisprogramuoffline1->trigger(); }, "html/popis.html",
                 ShowMode::Maximized},
        LinkCase{"basicFormulas", [] { Form1->Vzorce1->trigger(); }, "html/vypocty.html", ShowMode::Maximized},
        LinkCase{"basicAbout", [] { Form1->Oaplikaci2->trigger(); }, "html/aplikace.html", ShowMode::Maximized},
        LinkCase{"basicWeb", [] { Form1->wwwmorvane1->trigger(); }, nullptr, ShowMode::Maximized},
        LinkCase{"basicMail", [] { Form1->Email1->trigger(); }, "mailto:", ShowMode::Maximized},
        LinkCase{"launcherIndex", [] { Form4->Index1->trigger(); }, "html/index.html", ShowMode::Maximized},
        LinkCase{"launcherDescription", [] { Form4->Popisprogramu1->trigger(); }, "html/popis.html",
                 ShowMode::Maximized},
        LinkCase{"launcherFormulas", [] { Form4->Vpoetnvzorce1->trigger(); }, "html/vypocty.html", ShowMode::Maximized},
        LinkCase{"launcherAbout", [] { Form4->Oaplikaci2->trigger(); }, "html/aplikace.html", ShowMode::Maximized},
        LinkCase{"launcherManualButton", [] { Form4->BitBtn18->click(); }, "html/index.html", ShowMode::Normal},
        LinkCase{"launcherWeb", [] { Form4->wwwmorvane1->trigger(); }, nullptr, ShowMode::Maximized},
        LinkCase{"launcherMail", [] { Form4->Email1->trigger(); }, "mailto:", ShowMode::Maximized}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowsTest, WebPageOfflineSaysSoAndOpensNothing)
{
    system.online = false;
    Form1->wwwmorvane1->trigger();
    Form4->wwwmorvane1->trigger();
    // Offline, neither window's item asks the shell; each shows one plain box instead.
    EXPECT_TRUE(system.opens.empty());
    ASSERT_EQ(messages.shown.size(), 2u);
    for (const auto& box : messages.shown) {
        EXPECT_EQ(box.text, QStringLiteral("Nejste online. Připojte se a zkuste to znovu."));
        EXPECT_EQ(box.form, platform::MessageRequest::Form::Plain);
    }
}

} // namespace
} // namespace modestest
