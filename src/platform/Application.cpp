#include "platform/Application.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>

namespace platform {
namespace {

QString title;
int hintPause = 2500;

// Gives every widget the program's tool-tip time when it is first polished.
class HintTiming final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange || event->type() == QEvent::Polish) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->toolTipDuration() != hintPause)
                w->setToolTipDuration(hintPause);
        }
        return false;
    }
};

} // namespace

void SetApplicationTitle(const QString& text)
{
    title = text;
    QApplication::setApplicationName(text);
}

QString ApplicationTitle()
{
    return title;
}

void SetHintHidePause(int milliseconds)
{
    hintPause = milliseconds;
    for (QWidget* w : QApplication::allWidgets())
        w->setToolTipDuration(milliseconds);
}

int HintHidePause()
{
    return hintPause;
}

void TerminateApplication()
{
    QApplication::exit(0);
}

namespace {
void (*haltHandler)() = nullptr;
} // namespace

void HaltProgram()
{
    if (haltHandler) {
        haltHandler();
        return;
    }
    std::exit(0);
}

void SetHaltHandler(void (*handler)())
{
    haltHandler = handler;
}

void InitialiseApplication()
{
    static QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    static HintTiming timing;
    qApp->installEventFilter(&timing);
}

} // namespace platform
