// The fixed texts of the two menu commands' message boxes.
#pragma once

#include <QString>

namespace veldrim::messages {

QString what_is_this_title();
QString what_is_this_text();
QString register_title();
// Ends with the author's contact line, a build setting.
QString register_text();

}  // namespace veldrim::messages
