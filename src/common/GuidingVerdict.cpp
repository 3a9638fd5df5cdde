/*
 * Builds and updates the guiding verdict bar, a label whose palette gives it a coloured ground
 * behind black bold text. MakeGuidingVerdict creates the bar and gives it the blank verdict.
 * ShowGuidingTolerance runs the caller's computation under the overflow guard, then writes the
 * tolerance and picks the verdict. When the guard reports a failure, it puts the blank verdict and
 * the bare caption back.
 */
#include "common/GuidingVerdict.h"

#include "common/FieldText.h"
#include "optics/Errors.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace common {

namespace {

// The verdict's ground first, then its text.
void ShowVerdict(QLabel* verdict, const QColor& ground, const QString& text)
{
    QPalette palette = verdict->palette();
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, Qt::black);
    // Setting the Window role only shows because MakeGuidingVerdict turns on auto-fill of the
    // background.
    verdict->setPalette(palette);
    verdict->setText(text);
}

// The word between blanks that centre it in the bar.
QString Padded(int before, const QString& word, int after)
{
    return QString(before, u' ') + word + QString(after, u' ');
}

} // namespace

QLabel* MakeGuidingVerdict(QWidget* parent)
{
    auto* verdict = new QLabel(parent);
    QFont bold = verdict->font();
    bold.setBold(true);
    verdict->setFont(bold);
    verdict->setAutoFillBackground(true);
    verdict->setToolTip(QStringLiteral("Pouze pro objektiv fotoaparátu."));
    ShowBlankVerdict(verdict);
    return verdict;
}

void ShowBlankVerdict(QLabel* verdict)
{
    // The 28 blanks on each side of "Potvrzení" centre it across the bar's width.
    ShowVerdict(verdict, QColor(128, 128, 0), Padded(28, QStringLiteral("Potvrzení"), 28));
}

void ShowGuidingTolerance(QLabel* tolerance, QLabel* verdict, const std::function<double()>& compute)
{
    const bool computed = optics::GuardedPassingOverflow([&] {
        const double value = compute();
        tolerance->setText(QStringLiteral("Tolerance: ") + NumberText(value));
        // The test is strict, so a tolerance of exactly 1 gets the red demand.
        if (value > 1)
            ShowVerdict(verdict, QColor(0, 255, 0), Padded(29, QStringLiteral("Vše OK"), 30));
        else
            ShowVerdict(verdict, QColor(255, 0, 0), QStringLiteral("Nárok na přesnost jako v primárním ohnisku dal.!"));
    });
    // computed is false when the guard caught a failure; an overflow never reaches here because it
    // propagates out of the guard.
    if (!computed) {
        ShowBlankVerdict(verdict);
        tolerance->setText(QStringLiteral("Tolerance:"));
    }
}

} // namespace common
