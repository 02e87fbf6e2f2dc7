#pragma once

#include "core/error.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/mail_client.h"

#include <utility>
#include <vector>

namespace zf::test {

/// Takes the place of the real thing for as long as it lives: declare one in the test or in its fixture.
template <class Interface>
class StandIn : public Interface {
public:
    StandIn() : previous_(std::exchange(standInFor<Interface>, this)) {}
    ~StandIn() override { standInFor<Interface> = previous_; }

    /// While set, every call fails.
    bool broken = false;

protected:
    void failIfBroken() const
    {
        if (broken)
            throw Error("broken by the test");
    }

    template <class List, class Call>
    void record(List& calls, const Call& call) const
    {
        failIfBroken();
        calls.push_back(call);
    }

private:
    Interface* previous_;
};

struct RecordingDesktop : StandIn<Desktop> {
    void openDocument(const QString& path) override { record(documents, path); }
    void openWebAddress(const QString& address) override { record(addresses, address); }
    void startProgram(const QString& program, const QStringList& arguments) override
    {
        record(programs, QStringList(program) + arguments);
    }

    QStringList documents;
    QStringList addresses;
    /// Each with its arguments behind it.
    std::vector<QStringList> programs;
};

struct RecordingMailClient : StandIn<MailClient> {
    Outcome compose(const MailDraft& draft) override
    {
        record(drafts, draft);
        return outcome;
    }

    std::vector<MailDraft> drafts;
    Outcome outcome = Outcome::HandedOver;
};

struct RecordingKeyboard : StandIn<Keyboard> {
    void activate(Layout layout) override { record(layouts, layout); }

    std::vector<Layout> layouts;
};

} // namespace zf::test
