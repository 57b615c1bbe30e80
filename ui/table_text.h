// The layout tables hold their texts as ASCII string views; Qt wants QString.
#pragma once

#include <QString>
#include <string_view>

namespace veldrim {

inline QString text_of(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace veldrim
