#pragma once
// The field-of-view viewer window.
#include "platform/Form.h"

namespace morvane {

class TForm16 : public platform::Form {
public:
    explicit TForm16(QWidget* parent = nullptr);
};

extern TForm16* Form16;

} // namespace morvane
