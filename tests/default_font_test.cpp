// The window's default font on desktops whose dialog font is larger than the
// boxes were drawn for: the multi-line boxes show it at the desktop's size,
// and the texts in fixed boxes (the options' and the frame's captions, the
// file name's one line) show whole, in the desktop's face, at the desktop's
// size where that fits.
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <memory>

#include "ui/qt/main_window.h"

using namespace veldrim;

namespace {

// Written out from the window's layout, in pixels: each option's caption and
// width, the frame's width and the top of the first row of options.
struct OptionBox {
    const char* caption;
    int width;
};
constexpr OptionBox kOptionBoxes[] = {{"LOVE", 57}, {"MONEY", 65}, {"ACTION", 65},
                                      {"HOPE", 65}, {"TRUTH", 73}, {"OUTCOME", 81}};
constexpr int kOptionHeight = 13;
constexpr int kFrameWidth = 241;
constexpr int kFirstRowTop = 16;
constexpr int kFrameCaptionLeft = 8;
const char* const kFrameCaption = "CATAGORY OF YOUR QUESTION?";

// Whether every caption fits, measured by the font's metrics: an option's
// caption beside the style's mark and the gap after it; the frame's with as
// much room after it as before, its letters above the first row.
bool captions_fit(const QFont& font) {
    const QFontMetrics metrics(font);
    QStyle* style = QApplication::style();
    const int mark = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (const OptionBox& box : kOptionBoxes) {
        if (mark + metrics.horizontalAdvance(box.caption) > box.width ||
            metrics.tightBoundingRect(box.caption).height() > kOptionHeight) {
            return false;
        }
    }
    return 2 * kFrameCaptionLeft + metrics.horizontalAdvance(kFrameCaption) <= kFrameWidth &&
           metrics.ascent() + metrics.tightBoundingRect(kFrameCaption).bottom() < kFirstRowTop;
}

// Whether a line in `font` fits the file name box, 33 px high, inside its
// frame and the pixel the line edit keeps above and below its text.
bool line_fits(const QFont& font) {
    constexpr int kNameBoxHeight = 33;
    const int frame = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return QFontMetrics(font).height() <= kNameBoxHeight - 2 * frame - 2;
}

QFont sized(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

}  // namespace

class DefaultFontTest : public QObject {
    Q_OBJECT

  private slots:
    void boxes_and_captions_take_the_desktop_font_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        // KDE's default, GNOME's, and the one most desktops fall back to, at
        // the usual size and larger ones.
        QTest::newRow("Noto Sans 10") << "Noto Sans" << 10.0;
        QTest::newRow("Noto Sans 14") << "Noto Sans" << 14.0;
        QTest::newRow("Noto Sans 16") << "Noto Sans" << 16.0;
        QTest::newRow("Noto Sans 24") << "Noto Sans" << 24.0;
        QTest::newRow("Cantarell 11") << "Cantarell" << 11.0;
        QTest::newRow("DejaVu Sans 10") << "DejaVu Sans" << 10.0;
        QTest::newRow("DejaVu Sans 12") << "DejaVu Sans" << 12.0;
        QTest::newRow("DejaVu Sans 16") << "DejaVu Sans" << 16.0;
        // Small enough to fit as it is.
        QTest::newRow("DejaVu Sans 7") << "DejaVu Sans" << 7.0;
    }

    void boxes_and_captions_take_the_desktop_font() {
        QFETCH(QString, family);
        QFETCH(qreal, points);
        if (!QFontDatabase::hasFamily(family)) {
            QSKIP(qPrintable(family + " is not installed"));
        }
        const QFont desktop = sized(family, points);
        QApplication::setFont(desktop);
        auto window = std::make_unique<MainWindow>();
        window->open();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // The question and reading boxes take the desktop's font as it is;
        // the reference box has the captions' bold font.
        for (const char* name : {"quest", "interp"}) {
            const QFont box = window->findChild<QPlainTextEdit*>(name)->font();
            QCOMPARE(QFontInfo(box).family(), family);
            QCOMPARE(box.pointSizeF(), points);
        }
        // The file name box shows its one line whole, at the desktop's size
        // where that fits.
        const QFont name = window->findChild<QLineEdit*>("sav")->font();
        QCOMPARE(QFontInfo(name).family(), family);
        if (line_fits(desktop)) {
            QCOMPARE(name.pointSizeF(), points);
        } else {
            QVERIFY(name.pointSizeF() < points);
            QVERIFY(line_fits(name));
            QVERIFY(!line_fits(sized(family, name.pointSizeF() + 0.5)));
        }
        QCOMPARE(window->findChild<QLineEdit*>("selected")->font().pointSizeF(), 13.5);

        QWidget* which = window->findChild<QGroupBox*>("which");
        const QFont font = which->font();
        QCOMPARE(QFontInfo(font).family(), family);
        for (QRadioButton* button : window->findChildren<QRadioButton*>("op")) {
            QCOMPARE(button->font(), font);
        }
        QVERIFY2(captions_fit(font), qPrintable(QString::number(font.pointSizeF())));
        if (captions_fit(desktop)) {
            QCOMPARE(font.pointSizeF(), points);
        } else {
            QVERIFY(font.pointSizeF() < points);
            // No smaller than it need be.
            QVERIFY(!captions_fit(sized(family, font.pointSizeF() + 0.5)));
        }

        const QString pictures = qEnvironmentVariable("VELDRIM_SCREENSHOT_DIR");
        if (!pictures.isEmpty()) {
            const QString name = QString(QTest::currentDataTag()).replace(' ', '-');
            QVERIFY(window->grab(QRect(0, 0, 660, 520)).save(pictures + "/font-" + name + ".png"));
        }
        QApplication::setFont(QFont());
    }
};

QTEST_MAIN(DefaultFontTest)
#include "default_font_test.moc"
