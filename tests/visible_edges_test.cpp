// The text boxes' edges and the empty option circles in palettes whose shades
// of the ground are as dark as the ground itself, under the style the run
// names in QT_STYLE_OVERRIDE (Qt's Fusion and Windows styles both draw them
// from such shades).
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/qt/main_window.h"

using namespace veldrim;

namespace {

// How far, in lightness out of 255, an edge must stand from the ground.
constexpr int kContrast = 48;

bool stands_apart(const QImage& image, QPoint at, const QColor& ground) {
    return std::abs(QColor(image.pixel(at)).lightness() - ground.lightness()) >= kContrast;
}

}  // namespace

class VisibleEdgesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QApplication::style()->name().toLower(),
                 qEnvironmentVariable("QT_STYLE_OVERRIDE").toLower());
    }

    void edges_stand_apart_from_the_ground_data() {
        QTest::addColumn<QPalette>("palette");
        // windowText, button, light, dark, mid, text, bright text, base, window
        QTest::newRow("dark") << QPalette(Qt::white, QColor(0x35, 0x35, 0x35),
                                          QColor(0x42, 0x42, 0x42), QColor(0x23, 0x23, 0x23),
                                          QColor(0x2c, 0x2c, 0x2c), Qt::white, Qt::white,
                                          QColor(0x2a, 0x2a, 0x2a), QColor(0x35, 0x35, 0x35));
        QTest::newRow("high contrast")
            << QPalette(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::white,
                        Qt::black, Qt::black);
        QTest::newRow("desktop") << QApplication::palette();
    }

    // At the middle of each side of each box, and across the left half of each
    // option's circle, some pixel within the outermost two stands apart.
    void edges_stand_apart_from_the_ground() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        MainWindow window;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* client = window.centralWidget();
        const qreal ratio = client->devicePixelRatioF();
        const QImage image = client->grab().toImage();
        // Before the checks, to be looked at when one fails.
        const QString pictures = qEnvironmentVariable("VELDRIM_SCREENSHOT_DIR");
        if (!pictures.isEmpty()) {
            const QString name = QString("edges-%1-%2.png")
                                     .arg(QApplication::style()->name(), QTest::currentDataTag())
                                     .replace(' ', '-');
            QVERIFY(image.save(pictures + "/" + name));
        }
        const QColor ground = palette.color(QPalette::Window);
        const auto at = [ratio](QPointF point) { return (point * ratio).toPoint(); };
        const auto any_apart = [&](QPointF from, QPointF step, int count) {
            for (int i = 0; i < count; ++i) {
                if (stands_apart(image, at(from + i * step), ground)) {
                    return true;
                }
            }
            return false;
        };

        for (const char* name : {"quest", "selected", "sav", "interp"}) {
            auto* box = client->findChild<QWidget*>(name);
            const QRectF r(box->geometry());
            const QPointF middle = r.center();
            const struct {
                const char* side;
                QPointF from, step;
            } sides[] = {{"left", {r.left(), middle.y()}, {1, 0}},
                         {"right", {r.right(), middle.y()}, {-1, 0}},
                         {"top", {middle.x(), r.top()}, {0, 1}},
                         {"bottom", {middle.x(), r.bottom()}, {0, -1}}};
            for (const auto& side : sides) {
                QVERIFY2(any_apart(side.from, side.step, 2),
                         qPrintable(QString("%1, %2 edge").arg(name, side.side)));
            }
        }
        for (QRadioButton* button : window.findChildren<QRadioButton*>("op")) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect mark =
                button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            const QPointF left(button->mapTo(client, mark.topLeft()) +
                               QPointF(0, mark.height() / 2.0));
            QVERIFY2(any_apart(left, {1, 0}, mark.width() / 2), qPrintable(button->text()));
        }

        QApplication::setPalette(before);
    }
};

QTEST_MAIN(VisibleEdgesTest)
#include "visible_edges_test.moc"
