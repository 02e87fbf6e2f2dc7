#pragma once

#include "framework/record_window.h"
#include "master/parties/party_form.h"

namespace zf {

/// The window of one customer or supplier. The opening's key is the party to show.
class PartyCard : public RecordWindow {
public:
    struct Kind {
        const PartyForm::Look& look;
        QString caption;
        bool modal = true;
        QString helpTopic;
        QString query;
        QString browse;
        QString print;
        QString copyCaption;
        QString copyPrompt;
        /// Beyond the fields that both kinds copy.
        std::vector<Field> copied;
    };

protected:
    PartyCard(const Opening& opening, const Kind& kind);

    /// The card, with its own buttons below among those of both kinds.
    void setCard(const Piece& card, const Pieces& ownButtons = {});

    void started() override;
    bool prepareSave() override;
    void quit() override;

    PartyForm form;

private:
    Button& moduleButton(const QString& name, const QString& caption, const QString& window, const YesNo& module,
                         const QString& moduleName, const Action& action);
    void copyOther();
    void openForParty(const QString& window, const QString& key = {});
    void dial();

    Kind kind_;
    QString messageNumber_;
};

} // namespace zf
