#pragma once
// Services of the operating system that the windows call. Tests replace the service with a
// double (derive from RealSystem and override what the test controls).
#include "platform/Process.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <string>

class QWidget;

namespace platform {

struct MemoryStatus {
    std::uint64_t totalPhysical = 0;     // bytes
    std::uint64_t availablePhysical = 0; // bytes
};

enum class ShowMode { Normal, Maximized };

// Results of a display-mode change.
constexpr int kDisplayChangeSuccessful = 0;
constexpr int kDisplayChangeRestart = 1;
constexpr int kDisplayChangeFailed = -1;

class System {
public:
    virtual ~System() = default;

    // Starts a program from a command line without a shell and without waiting for it.
    // The line is split on blanks without quoting; the program is the shortest run of leading
    // words that names an existing file (so an unquoted path with blanks starts), else the
    // first word; the remaining words are its arguments. The program is found as FindProgram
    // finds it (Process.h).
    // Gives kExecStarted, or kExecFileNotFound, kExecPathNotFound, kExecBadFormat.
    virtual int WinExec(const std::string& commandLine) = 0;
    // Opens a page, a file or a mailto: address with the desktop's handler. False when nothing opens it.
    virtual bool ShellOpen(const QString& target, ShowMode mode) = 0;
    // Whether the machine has a connection to the internet.
    virtual bool IsOnline() = 0;
    virtual MemoryStatus GetMemoryStatus() = 0;
    // The primary screen in pixels.
    virtual QSize ScreenSize() = 0;
    // Asks for a display mode without storing it; one of the kDisplayChange results.
    virtual int ChangeDisplayMode(int width, int height, int bitsPerPixel) = 0;
    // Starts the desktop's display settings tool; false when it cannot be started.
    virtual bool OpenDisplaySettings() = 0;
    virtual QPoint CursorPos() = 0;
};

// The real services of this desktop.
class RealSystem : public System {
public:
    int WinExec(const std::string& commandLine) override;
    bool ShellOpen(const QString& target, ShowMode mode) override;
    bool IsOnline() override;
    MemoryStatus GetMemoryStatus() override;
    QSize ScreenSize() override;
    int ChangeDisplayMode(int width, int height, int bitsPerPixel) override;
    bool OpenDisplaySettings() override;
    QPoint CursorPos() override;
};

// What the shell opens for a target: an address with a scheme as it is, anything else as a file
// of the program folder found without regard to case.
QUrl ShellTarget(const QString& target);

// The service in use (the real one unless a test put its own in place).
System& Sys();
void SetSystem(System* system);

// Enables or disables a window with all it holds: a disabled window takes no input,
// neither clicks nor keys nor shortcuts.
void EnableWindow(QWidget* window, bool enable);
// Minimises every visible window of the program.
// Restoring any of them brings them all back, each as it was.
void MinimizeApplication();

} // namespace platform
