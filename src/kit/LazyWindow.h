#pragma once
// A window that is built when it is first needed. The global instance of such a window class
// is one of these and is used as a pointer to the window: its first use builds the window and
// then runs what was wired for that moment; IfBuilt() asks without building. Until it is
// built the window is hidden, and it keeps whether it is to be enabled for the moment it is.
#include "platform/Form.h"

#include <functional>
#include <utility>

namespace morvane {

class LazyForm {
public:
    LazyForm() = default;
    LazyForm(const LazyForm&) = delete;
    LazyForm& operator=(const LazyForm&) = delete;

    // The window, built now if it was not. Null while no window may be built (before the
    // windows are made, after they are freed) and while it is being built.
    platform::Form* Form() const;
    // The window if it has been built, else null.
    platform::Form* IfBuilt() const { return form_; }
    // Enables or disables the window; one not built yet is built so.
    void SetEnabled(bool enabled);
    // Frees the window, if it was built, and builds none until it is allowed again.
    void Free();

protected:
    ~LazyForm() = default;
    void AllowBuilding();

private:
    virtual platform::Form* New() const = 0;
    virtual void Wire() const = 0;

    // Building is no change that the users of the window see.
    mutable platform::Form* form_ = nullptr;
    bool allowed_ = false;
    mutable bool building_ = false;
    bool enabled_ = true;
};

template <class Window>
class Lazy final : public LazyForm {
public:
    Window* Get() const { return static_cast<Window*>(Form()); }
    Window* IfBuilt() const { return static_cast<Window*>(LazyForm::IfBuilt()); }
    Window* operator->() const { return Get(); }
    Window& operator*() const { return *Get(); }
    operator Window*() const { return Get(); }

    // From now on the window may be built; wired runs right after it has been.
    void Allow(std::function<void(Window&)> wired = {})
    {
        wired_ = std::move(wired);
        AllowBuilding();
    }

private:
    platform::Form* New() const override { return new Window; }
    void Wire() const override
    {
        if (wired_)
            wired_(*IfBuilt());
    }

    std::function<void(Window&)> wired_;
};

} // namespace morvane
