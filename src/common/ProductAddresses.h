#pragma once
// The product's web page and the author's mail address.
#include <QString>

namespace common {

// The product's page on the update server (whose base address is the platform's setting).
QString ProductWebAddress();
QString AuthorMailAddress();

} // namespace common
