// The program's icon: a sun, drawn at several sizes.
#pragma once

#include <QIcon>

namespace veldrim {

QIcon sun_icon();

}  // namespace veldrim
