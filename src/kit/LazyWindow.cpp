/*
 * Builds a window on its first request, unless building is disallowed or already under way. A new
 * window gets the program's tool-tip time on every control, any disablement asked for earlier, and
 * then Wire. SetEnabled keeps the wanted state until the window exists. Free destroys the window
 * and blocks rebuilding until AllowBuilding.
 */
#include "kit/LazyWindow.h"

#include "platform/Application.h"
#include "platform/System.h"

#include <QWidget>

namespace morvane {

platform::Form* LazyForm::Form() const
{
    // While New runs, a nested request returns null instead of building a second window.
    if (form_ || !allowed_ || building_)
        return form_;
    building_ = true;
    try {
        form_ = New();
    } catch (...) {
        // The flag is cleared before rethrowing, so a later request may try again.
        building_ = false;
        throw;
    }
    building_ = false;
    // The controls take the program's tool-tip time at once, as those of the windows made at start.
    const int pause = platform::HintHidePause();
    form_->setToolTipDuration(pause);
    for (QWidget* control : form_->findChildren<QWidget*>())
        control->setToolTipDuration(pause);
    // Applies a disablement that SetEnabled recorded while no window existed.
    if (!enabled_)
        platform::EnableWindow(form_, false);
    Wire();
    return form_;
}

void LazyForm::SetEnabled(bool enabled)
{
    if (form_)
        platform::EnableWindow(form_, enabled);
    else
        enabled_ = enabled;
}

void LazyForm::Free()
{
    allowed_ = false;
    delete form_;
    form_ = nullptr;
    // A rebuilt window starts enabled again.
    enabled_ = true;
}

void LazyForm::AllowBuilding()
{
    allowed_ = true;
}

} // namespace morvane
