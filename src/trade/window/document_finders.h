#pragma once

#include "framework/finders/finders.h"
#include "trade/rules/document_kind.h"
#include "trade/rules/pricing.h"

namespace zf {

/// The headers with their party's name, for lists. Those of unknown parties have none.
Sql withPartyNames(const DocumentKind& kind);
/// The same without those of unknown parties.
Sql ofKnownParties(const DocumentKind& kind);
/// For a browse: with the party's and the representative's names, and `accdate`, `indate` and `memo` of the voucher.
Sql withNamesAndVouchers(const DocumentKind& kind);
/// By date and number.
Sql inDateOrder(const DocumentKind& kind);

/// The columns with which a document's lists begin: "銷貨單號" and "銷貨日期" for the document "銷貨", the party's code
/// and name, `amount`, and the invoice number.
ListColumns documentColumns(const DocumentKind& kind, const QString& document, const ListColumn& amount);

/// The grid browse of a trade document: its number and date, the party, the header's amounts and representative,
/// `extra` (which can be sorted by too) and the ledger voucher, over withNamesAndVouchers().
struct DocumentBrowse {
    QString name;
    QString caption;
    /// "銷貨": the number and date columns are "銷貨單號" and "銷貨日期".
    QString document;
    /// The caption of the document's total.
    QString total;
    std::optional<Browse::Sort> extra;
    /// Whether the voucher's dates sort by their text in the firm's style rather than by the calendar.
    bool voucherDatesAsShown = true;
};
Browse documentBrowse(const DocumentKind& kind, const DocumentBrowse& browse);

/// What document queries begin with. A number is the answer: it shows its document's party and date, and closes both.
struct DocumentCriteria {
    struct Captions {
        QString number;
        QString period;
        QString periodEnd = "至:";
    };

    /// What is searched, for headers that are no trade document's.
    struct Headers {
        const Table& table;
        TextField key;
        const Party& party;
        DateField date;
    };

    DocumentCriteria(QueryWindow& query, const DocumentKind& kind, const char* pickList, const QString& partyQuery,
                     const Captions& captions);
    DocumentCriteria(QueryWindow& query, const Headers& headers, const char* pickList, const QString& partyQuery,
                     const Captions& captions);

    Input& number;
    Input& party;
    Button& partySearch;
    Input& partyName;
    Range& period;
};

/// For the gallery: a result list of the kind's documents; a window opened on its first.
Registration sampleDocuments(const DocumentKind& kind);
Registration sampleDocument(const DocumentKind& kind);

/// A `look…price` list: the prices at which a goods item went to a party, newest first.
struct PriceHistoryList {
    QString name;
    QString caption;
    const PriceHistory& history;
    const Table& lines;
    /// The document's number in the line table.
    TextField number;
    struct Captions {
        QString date, number, party, partyName, price;
    } captions;
};
void registerPriceHistoryList(const PriceHistoryList& list);

} // namespace zf
