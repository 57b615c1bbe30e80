// The desktop's style, less one icon that nothing in the window shows.
#pragma once

#include <QProxyStyle>

namespace veldrim {

class QuietStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace veldrim
