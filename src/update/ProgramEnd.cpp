/*
 * Keeps two replaceable callbacks and, when the wizard ends, runs the registered end step first,
 * then either the replacement end or, if none is set, the platform's termination of the
 * application.
 */
#include "update/ProgramEnd.h"

#include "platform/Application.h"

namespace wizard {
namespace {

std::function<void()> endStep;
std::function<void()> programEnd;

} // namespace

void EndProgram()
{
    if (endStep)
        endStep();
    if (programEnd)
        programEnd();
    else
        platform::TerminateApplication();
}

void OnProgramEnd(std::function<void()> step)
{
    endStep = std::move(step);
}

void SetProgramEnd(std::function<void()> end)
{
    programEnd = std::move(end);
}

} // namespace wizard
