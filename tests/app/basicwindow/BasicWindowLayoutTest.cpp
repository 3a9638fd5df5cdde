// The basic-mode window's layout: every text whole, nothing outside its group, no caption
// under an input, on every tab of the two tab groups.
#include "BasicWindowFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QTabBar>

namespace {

using testsupport::BasicWindowTest;

// Where a widget lies in the window's client area.
QRect InClient(const morvane::TForm1& f, const QWidget* w)
{
    return QRect(w->mapTo(f.Client(), QPoint(0, 0)), w->size());
}

void ExpectTidy(const morvane::TForm1& f, const std::string& state)
{
    const QList<QWidget*> all = f.Client()->findChildren<QWidget*>();
    for (const QWidget* w : all) {
        if (!w->isVisibleTo(&f) || !w->parentWidget() || w->parentWidget()->window() != &f)
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (qobject_cast<const QGroupBox*>(w->parentWidget()) || w->parentWidget() == f.Client())
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << state << ": " << name.toStdString() << " leaves its group";
        if (auto* label = qobject_cast<const QLabel*>(w))
            EXPECT_LE(label->sizeHint().width(), label->width())
                << state << ": cut off: " << label->text().toStdString();
    }
    // No visible label lies over a visible input of its group.
    for (const QWidget* a : all) {
        auto* label = qobject_cast<const QLabel*>(a);
        if (!label || !label->isVisibleTo(&f) || label->text().trimmed().isEmpty())
            continue;
        const QRect text(InClient(f, label).topLeft(), label->sizeHint());
        for (const QWidget* b : all) {
            const bool input = qobject_cast<const QLineEdit*>(b) || qobject_cast<const QComboBox*>(b) ||
                               qobject_cast<const QAbstractButton*>(b);
            if (input && b->isVisibleTo(&f) && b->parentWidget() == label->parentWidget())
                EXPECT_FALSE(text.intersects(InClient(f, b)))
                    << state << ": " << label->text().toStdString() << " lies under an input";
        }
    }
}

TEST_F(BasicWindowTest, EveryTextWholeOnEveryTab)
{
    morvane::TForm1& f = Create();
    for (QTabBar* tabs : {f.TabControl1, f.TabControl2})
        EXPECT_LE(tabs->sizeHint().width(), tabs->width()) << "tabs cut off";
    for (int tab = 0; tab < 3; ++tab) {
        f.TabControl1->setCurrentIndex(tab);
        f.TabControl2->setCurrentIndex(tab);
        ExpectTidy(f, "tab " + std::to_string(tab));
    }
}

TEST_F(BasicWindowTest, LongestResultTextsFitTheirLabels)
{
    morvane::TForm1& f = Create();
    const std::pair<QLabel*, QString> texts[] = {
        {f.Zvetseni, "Zvětšení: 1250x - větší než max. použitelné zv.!"},
        {f.Mesic, "Teor. mezní detail viděný na Měsíci: 0,0001 km"},
        {f.Max, "Maximální rozlišovací schopnost: 0,0001''"},
        {f.ZP, "Velikost zorného pole: 12° 59' 59''"},
        {f.Info, "D = 1000 mm, F = 10000 mm, f(okuláru) = 25 mm"},
        {f.Exp, "Expoziční čas: 10 hod 59 min 59 sec "},
        {f.Dopor, "Doporučená expozice: B (popř. T)"},
        {f.Potvrzeni, "Nárok na přesnost jako v primárním ohnisku dal.!"},
        {f.UhlZvetseni, "Úhlové zvětšení na pixel: 12,34'' x 12,34''"},
        {f.ZorPole, "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
        {f.ZorPole2, "Zorné pole: 39° 35' 52'' x 26° 59' 29''"},
        {f.Label31, "Expoziční čas: NEKONEČNĚ DLOUHÁ EXPOZICE"},
        {f.Panel0, " Morvane 1.4 - Volná paměť: 16777216,25kB (100%)"},
        {f.Panel2, "3840 x 2160"},
    };
    for (const auto& [label, text] : texts) {
        label->setText(text);
        EXPECT_LE(label->sizeHint().width(), label->width()) << text.toStdString();
    }
}

} // namespace
