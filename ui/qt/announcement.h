// What a screen reader is to speak without the focus moving: a notification,
// a widget of no size that nothing draws, which appears anew with each text.
// Qt 6.4 hands a changed name or description to assistive tools without the
// new text, and they speak text changes only in the box that has the focus;
// a notification's appearance they do speak, with its name.
#pragma once

#include <QWidget>

namespace veldrim {

class Announcement : public QWidget {
    Q_OBJECT
  public:
    explicit Announcement(QWidget* parent);

    void say(const QString& text);
};

}  // namespace veldrim
