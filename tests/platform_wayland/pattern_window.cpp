// A native Wayland window for the backend's tests: it paints a known
// pattern (PatternPixel) over its whole 600 x 500 client area, without a
// frame, ten times a second, and writes each button press or release and
// key press it gets to the file named on its command line, one line each:
//   press X Y BUTTON | release X Y BUTTON | key KEY CTRL
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QTextStream>
#include <QTimer>

#include "tests/platform_wayland/pattern.h"

namespace {

class PatternWindow : public QRasterWindow {
public:
    explicit PatternWindow(const QString& eventsFile) : events_(eventsFile) {
        events_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(dw::testing::kPatternWidth, dw::testing::kPatternHeight);
        picture_ =
            QImage(dw::testing::kPatternWidth, dw::testing::kPatternHeight, QImage::Format_RGB32);
        for (int y = 0; y < picture_.height(); ++y) {
            auto* row = reinterpret_cast<quint32*>(picture_.scanLine(y));
            for (int x = 0; x < picture_.width(); ++x) {
                row[x] = 0xFF000000u | dw::testing::PatternPixel(x, y);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
    void mousePressEvent(QMouseEvent* event) override { Write("press", event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Write("release", event); }
    void keyPressEvent(QKeyEvent* event) override {
        const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
        Line(QStringLiteral("key %1 %2").arg(event->key()).arg(control ? 1 : 0));
    }

private:
    void Write(const char* what, QMouseEvent* event) {
        const QPoint at = event->position().toPoint();
        const int button = event->button() == Qt::LeftButton ? 1 : 3;
        Line(QStringLiteral("%1 %2 %3 %4").arg(what).arg(at.x()).arg(at.y()).arg(button));
    }
    void Line(const QString& text) {
        events_.write((text + '\n').toUtf8());
        events_.flush();
    }

    QFile events_;
    QImage picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    PatternWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    // Painted again and again, as a browser's page is: the compositor's
    // screen cast may leave out a frame that comes too soon after the last
    // (the end of the window's opening animation), and sends the next one
    // only when something is drawn again.
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.update(); });
    repaint.start(100);
    return app.exec();
}
