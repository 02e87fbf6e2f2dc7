#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include <ucontext.h>

class QEventLoop;

namespace zf::test {

/// Runs the program's event loop on a stack of its own, so that a test can go on from line to line while the program
/// waits in a modal window, however deep.
class EventFiber : public QObject {
public:
    EventFiber();
    /// Every loop that the program has entered must have ended.
    ~EventFiber() override;

    /// Lets the program do `action`, and returns as soon as it is waiting for the user again.
    void run(std::function<void()> action);
    /// Whether this is being asked from inside the program, and not from the test.
    bool isRunning() const { return running_; }

private:
    struct Stack {
        ucontext_t context{};
        const void* bottom = nullptr;
        size_t size = 0;
        /// The thread sanitizer's own record of the stack, so that it follows the switches.
        void* fiber = nullptr;
    };

    static void main();
    void idle();
    void switchStacks(Stack& from, const Stack& to);

    static inline EventFiber* instance_ = nullptr;
    std::unique_ptr<char[]> memory_;
    Stack test_;
    Stack program_;
    QEventLoop* loop_ = nullptr;
    bool running_ = false;
    int roundsLeft_ = 0;
};

} // namespace zf::test
