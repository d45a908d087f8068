#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vornelda::test {

// Runs `action` on the next modal window of type W once it is shown (the caller then
// opens it with exec()). Gives up after a few seconds, closing whatever is modal.
template <typename W>
void onNextModal(std::function<void(W*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* w = qobject_cast<W*>(modal)) {
            timer->stop();
            timer->deleteLater();
            action(w);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the expected window did not open";
            if (modal)
                modal->close();
        }
    });
    timer->start(10);
}

} // namespace vornelda::test
