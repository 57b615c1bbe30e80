// A multi-line box: Enter starts a new line, Tab leaves the box, lines wrap
// at the right edge and the box scrolls with the caret instead of showing
// bars. Whatever comes in by paste or drop is plain text, its line breaks
// the box's own.
#pragma once

#include <QPlainTextEdit>

namespace veldrim {

class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit MultiLineBox(QWidget* parent);

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace veldrim
