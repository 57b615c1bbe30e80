// The program's style: the window comes up without loading any image or icon
// plugin, and every icon but the menu bar's overflow button is the desktop
// style's own.
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ui/qt/main_window.h"
#include "ui/qt/quiet_style.h"

using namespace veldrim;

namespace {

// The Qt plugins of these kinds that this process has loaded.
QStringList loaded_plugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        qFatal("cannot read /proc/self/maps");
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/") || line.contains("/iconengines/")) {
            plugins.append(QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)));
        }
    }
    plugins.removeDuplicates();
    return plugins;
}

}  // namespace

class QuietStyleTest : public QObject {
    Q_OBJECT

  private slots:
    // First, before anything else in this process could load one.
    void window_opens_without_image_plugins() {
        QApplication::setStyle(new QuietStyle);
        MainWindow window;
        window.open();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.menuBar()->isVisible());
        QCOMPARE(loaded_plugins(), QStringList());
    }

    // The menu bar's overflow button, which never shows, has no icon; the
    // window's other icons are the desktop style's own.
    void only_the_overflow_button_has_no_icon() {
        MainWindow window;
        auto* overflow = window.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(overflow);
        QVERIFY(overflow->icon().isNull());
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(desktop);
        for (QStyle::StandardPixmap icon : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton,
                                            QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QImage own = style->standardIcon(icon, nullptr, &window).pixmap(16).toImage();
            QVERIFY(!own.isNull());
            QCOMPARE(own, desktop->standardIcon(icon, nullptr, &window).pixmap(16).toImage());
        }
    }
};

QTEST_MAIN(QuietStyleTest)
#include "quiet_style_test.moc"
