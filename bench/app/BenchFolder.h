#pragma once
// What the calculator's benchmarks share: a temporary program folder with catalogues of a
// chosen size, the message and system doubles, and a main on Qt's offscreen platform.
#include "catalogue/CatalogueFormat.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

namespace benchfolder {

using Kind = catalogue::CatalogueKind;

// The name of the index-th record of a generated catalogue: words with Czech letters in
// varied order and case, unique by the number at their end.
QString RecordName(Kind kind, int index);

// The shipped program folder, made current, with the first `catalogues` catalogues (the
// telescopes first) holding `records` records each; the others stay as shipped.
class Folder {
public:
    explicit Folder(int records, int catalogues = 6);

private:
    testsupport::ProgramFolder folder_;
};

// Every message answers OK; the memory and screen answer fixed values.
struct Doubles {
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
};

// Counts the paint events that reach a window or one of its controls.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window);
    ~PaintCounter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs the event loop until the window has been painted, limitMs at the most; whether it was.
    bool Wait(int limitMs = 5000);
    int paints = 0;

private:
    QWidget* window_;
};

// Qt's warnings are not printed between the figures.
void KeepQtQuiet();

// A QApplication (offscreen unless QT_QPA_PLATFORM is set) that keeps Qt's warnings to
// itself, then the registered benchmarks; atEnd runs before the application goes.
int RunBenchmarks(int argc, char** argv, const std::function<void()>& atEnd = {});

} // namespace benchfolder
