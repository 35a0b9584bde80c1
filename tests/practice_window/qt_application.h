// A QApplication on the offscreen platform, so that no display is needed,
// for the length of one test suite: it must be gone before the program's
// static objects, on which Qt's teardown relies, are destroyed.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace dw::practice::testing {

class QtSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    static void TearDownTestSuite() { app_.reset(); }

private:
    static inline int argc_ = 1;
    static inline char name_[] = "practice_window_test";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QApplication> app_;
};

}  // namespace dw::practice::testing
