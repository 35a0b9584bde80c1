// The offscreen QApplication of the practice window's tests, and a way to
// act inside a modal dialog while it runs.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "tests/practice_window/qt_application.h"

namespace dw::ui_testing {

using practice::testing::QtSuite;

// Runs `act` on the modal dialog of type Dialog once it is up; `act` must
// end it (OK, Cancel, close).
template <typename Dialog>
void WhenModal(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog of the expected kind";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        act(*dialog);
    });
}

}  // namespace dw::ui_testing
