#pragma once
// The exposure times window.
#include "platform/Form.h"

namespace morvane {

class TForm8 : public platform::Form {
public:
    explicit TForm8(QWidget* parent = nullptr);
};

extern TForm8* Form8;

} // namespace morvane
