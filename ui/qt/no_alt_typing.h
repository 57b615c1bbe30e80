// Alt with a key is a command, never text: a text box it reaches (because no
// access key took it) types nothing, as native boxes do.
#pragma once

#include <QObject>

namespace veldrim {

class NoAltTyping : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace veldrim
