#include "platform/Application.h"

#include "platform/Icons.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <cstdlib>
#include <utility>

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

namespace {
// An end asked for while no message loop ran, honoured when the loop starts.
bool terminateRequested = false;
} // namespace

void TerminateApplication()
{
    terminateRequested = true;
    // Inside the loop this ends it with its nested loops; before it, Qt drops the request.
    QApplication::exit(0);
}

int RunMessageLoop()
{
    if (std::exchange(terminateRequested, false))
        return 0;
    const int code = QApplication::exec();
    terminateRequested = false;
    return code;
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
    PreloadStylePictures();
}

} // namespace platform
