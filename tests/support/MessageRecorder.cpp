/*
 * Implements the two test doubles. Each installs itself as the platform's service when constructed
 * and clears that service when destroyed, so its lifetime bounds what a test intercepts.
 * MessageRecorder logs every request and answers from its script before falling back to the box's
 * own buttons. SystemDouble logs what the program asks of the system and returns whatever field
 * values the test set.
 */
#include "support/MessageRecorder.h"

namespace testsupport {

using platform::ModalResult;

MessageRecorder::MessageRecorder()
{
    platform::SetMessages(this);
}

MessageRecorder::~MessageRecorder()
{
    platform::SetMessages(nullptr);
}

void MessageRecorder::Answer(std::initializer_list<ModalResult> results)
{
    script.insert(script.end(), results.begin(), results.end());
}

ModalResult MessageRecorder::Show(const platform::MessageRequest& request)
{
    shown.push_back(request);
    // Scripted answers are used first, oldest first, whatever buttons the box offers.
    if (!script.empty()) {
        const ModalResult result = script.front();
        script.pop_front();
        return result;
    }
    if (request.buttons & platform::mbOK)
        return ModalResult::OK;
    if (request.defaultResult != ModalResult::None)
        return request.defaultResult;
    // Without OK or a default, the answer is the button with the lowest set bit up to mbIgnore,
    // and OK when the mask holds none of them.
    for (unsigned bit = 1; bit <= platform::mbIgnore; bit <<= 1)
        if (request.buttons & bit)
            return platform::ResultOf(static_cast<platform::MsgButton>(bit));
    return ModalResult::OK;
}

std::vector<QString> MessageRecorder::Texts() const
{
    std::vector<QString> texts;
    for (const auto& r : shown)
        texts.push_back(r.text);
    return texts;
}

SystemDouble::SystemDouble()
{
    platform::SetSystem(this);
}

SystemDouble::~SystemDouble()
{
    platform::SetSystem(nullptr);
}

int SystemDouble::WinExec(const std::string& commandLine)
{
    execs.push_back(commandLine);
    return execResult;
}

bool SystemDouble::ShellOpen(const QString& target, platform::ShowMode mode)
{
    opens.push_back({target, mode});
    return true;
}

int SystemDouble::ChangeDisplayMode(int width, int height, int)
{
    displayChanges.emplace_back(width, height);
    // The screen size changes whenever a later size is set, even when displayResult reports
    // failure.
    if (screenAfterDisplayChange.isValid())
        screen = screenAfterDisplayChange;
    return displayResult;
}

bool SystemDouble::OpenDisplaySettings()
{
    ++settingsOpened;
    if (screenAfterSettings.isValid())
        screen = screenAfterSettings;
    return true;
}

} // namespace testsupport
