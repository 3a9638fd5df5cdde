#pragma once
// Test doubles of the platform's services: every message is recorded and answered from a
// script; OS services answer with set values and record what the program asked of them.
#include "platform/Messages.h"
#include "platform/System.h"

#include <deque>
#include <string>
#include <vector>

namespace testsupport {

class MessageRecorder final : public platform::MessageService {
public:
    MessageRecorder();           // puts itself in place
    ~MessageRecorder() override; // restores the Qt boxes

    platform::ModalResult Show(const platform::MessageRequest& request) override;

    // The next boxes answer with these results, in order; after them each box answers with
    // OK when it has it, else its default button, else its first.
    void Answer(std::initializer_list<platform::ModalResult> results);

    std::vector<platform::MessageRequest> shown;
    std::deque<platform::ModalResult> script;

    std::vector<QString> Texts() const;
    void Clear() { shown.clear(); }
};

class SystemDouble final : public platform::RealSystem {
public:
    SystemDouble(); // puts itself in place
    ~SystemDouble() override;

    int WinExec(const std::string& commandLine) override;
    bool ShellOpen(const QString& target, platform::ShowMode mode) override;
    bool IsOnline() override { return online; }
    platform::MemoryStatus GetMemoryStatus() override { return memory; }
    QSize ScreenSize() override { return screen; }
    int ChangeDisplayMode(int width, int height, int bitsPerPixel) override;
    bool OpenDisplaySettings() override;
    QPoint CursorPos() override { return cursor; }

    bool online = false;
    platform::MemoryStatus memory{1073741824ull, 536870912ull};
    QSize screen{1280, 1024};
    QPoint cursor{0, 0};
    int execResult = platform::kExecStarted;
    int displayResult = platform::kDisplayChangeSuccessful;
    QSize screenAfterDisplayChange; // when valid, the screen takes this size after a change
    QSize screenAfterSettings;      // when valid, the screen takes this size when the tool opens

    struct Open {
        QString target;
        platform::ShowMode mode;
    };
    std::vector<std::string> execs;
    std::vector<Open> opens;
    std::vector<QSize> displayChanges;
    int settingsOpened = 0;
};

} // namespace testsupport
