#pragma once
// The relative brightness window.
#include "platform/Form.h"

namespace morvane {

class TForm14 : public platform::Form {
public:
    explicit TForm14(QWidget* parent = nullptr);
};

extern TForm14* Form14;

} // namespace morvane
