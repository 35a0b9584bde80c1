// A native Wayland window for the backend's tests: it paints a known
// pattern (PatternPixel) over its whole 600 x 500 client area, without a
// frame, and writes each button press or release and key press it gets to
// the file named on its command line, one line each:
//   press X Y BUTTON | release X Y BUTTON | key KEY CTRL
//
// By default it paints ten times a second. With "changes" as the second
// argument it paints only when it must, and each time a line is added to
// the file named by the third argument it changes its picture twice, on
// two frames in a row (ChangedPatternPixel, steps 2k - 1 and 2k), then
// stands still and writes "still 2k" once the last one is drawn.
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

QImage PictureOfStep(int step) {
    QImage picture(dw::testing::kPatternWidth, dw::testing::kPatternHeight, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[x] = 0xFF000000u | dw::testing::ChangedPatternPixel(x, y, step);
        }
    }
    return picture;
}

class PatternWindow : public QRasterWindow {
public:
    explicit PatternWindow(const QString& eventsFile) : events_(eventsFile) {
        events_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(dw::testing::kPatternWidth, dw::testing::kPatternHeight);
        picture_ = PictureOfStep(0);
    }

    // Starts the next pair of changes.
    void ChangeTwice() {
        ++step_;
        picture_ = PictureOfStep(step_);
        secondChangeDue_ = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        if (secondChangeDue_) {
            // Drawn on the next frame: Qt waits for the compositor's frame
            // callback of this one.
            secondChangeDue_ = false;
            ++step_;
            picture_ = PictureOfStep(step_);
            stillDue_ = true;
            update();
        } else if (stillDue_) {
            stillDue_ = false;
            // Once this paint is handed to the compositor.
            QTimer::singleShot(0, this, [this] { Line(QStringLiteral("still %1").arg(step_)); });
        }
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
    int step_ = 0;
    bool secondChangeDue_ = false;
    bool stillDue_ = false;
};

// The lines in `file`, counted afresh each time it is asked.
int LineCount(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(in.readAll().count('\n'));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    PatternWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    QTimer timer;
    if (argc >= 4 && QByteArray(argv[2]) == "changes") {
        // Asked by the test; reading the file draws nothing.
        const QString requests = QString::fromLocal8Bit(argv[3]);
        QObject::connect(&timer, &QTimer::timeout, &window,
                         [&window, requests, done = 0]() mutable {
                             if (LineCount(requests) <= done) return;
                             ++done;
                             window.ChangeTwice();
                         });
        timer.start(20);
    } else {
        // Painted again and again, as a browser's page is: the compositor's
        // screen cast may leave out a frame that comes too soon after the
        // last (the end of the window's opening animation), and sends the
        // next one only when something is drawn again.
        QObject::connect(&timer, &QTimer::timeout, &window, [&window] { window.update(); });
        timer.start(100);
    }
    return app.exec();
}
