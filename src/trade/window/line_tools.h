#pragma once

#include "framework/window.h"
#include "master/groups/quantity_matrix.h"

namespace zf {

class DocumentWindow;

/// The ways of entering many lines at once, and the steps that they share.
class LineTools {
public:
    explicit LineTools(DocumentWindow& window) : window_(window) {}

    /// The Alt letters of the batch and the matrix, the same in every document. A window whose own buttons hold one
    /// gives that tool `noKey`.
    static constexpr char batchKey = 'N';
    static constexpr char matrixKey = 'T';
    static constexpr char noKey = 0;

    /// Which of the document's lines make way for a batch: those that its save would drop, or also every line without
    /// a quantity.
    enum class Empty { AsSaved, OrUnquantified };
    /// `xbrowse1.scmdbtn5`: goods from a BatchPicker, each passed to `price`, take the place of the empty lines.
    /// `afterwards` runs before the subtotal is brought up to date.
    Button& batch(const QString& picker, std::function<void(Record& row)> price, Action afterwards = {},
                  Empty empty = Empty::AsSaved);

    /// Which lines the quantities of a matrix are added to. By code alone, new lines start without the matrix's price.
    enum class Merge { ByCodeAndPrice, ByCode };
    /// Most documents offer a fresh matrix after each one confirmed, until it is quit.
    enum class Rounds { UntilQuit, Once };
    /// `xbrowse1.scmdbtn6`: the size-colour matrix. `price` runs after each round.
    Button& matrix(Merge merge, std::function<void(const MatrixPick&)> price, char key = matrixKey,
                   Rounds rounds = Rounds::UntilQuit);
    /// Whether the round of a matrix merged by code added this line or raised its quantity. It adds to the first line
    /// of a code only, so a later line of the same goods is none of its own.
    bool raisedBy(const MatrixPick& pick, const Record& line) const;

    /// Puts another document's lines in place of these, and sums them. When there are lines with goods it first asks
    /// the question, and is false when the user says no.
    bool replaceLines(const Records& source, const QString& question);
    /// Blank lines to type on in, as many as the firm likes.
    void addSpareLines();
    void dropLinesWithoutGoods();
    /// 1, 2, 3 … as they stand, where they have numbers; the first becomes current.
    void renumber();
    /// The focus in the first column of the current line, where a tool that rewrote the lines leaves it.
    void focusCurrentLine();

private:
    DocumentWindow& window_;
};

/// `readbarcode` with the field that it opens. Each scan adds a line of one; an empty scan ends the scanning.
class BarcodeEntry {
public:
    enum class PriceCheck { No, WhileBrowsing };
    /// A panel that counts: one line per goods, which each scan of its exact barcode raises by one and "修改" sets to
    /// a typed quantity. It needs the party, keeps the lines from being typed in while it is open, and stays open
    /// until "取消" or close().
    struct Counting {
        QString quantityCaption;
    };
    using Price = std::function<void(Record& line, const Record& goods)>;

    /// `price` completes the line, which has its number, goods code and quantity.
    BarcodeEntry(DocumentWindow& window, Price price, PriceCheck check = PriceCheck::No);
    BarcodeEntry(DocumentWindow& window, Price price, const Counting& counting);

    Piece buttons() const { return Row{picture_, start_}; }
    /// Hidden until the scanning starts.
    Piece fields() const { return fields_; }
    void close();

private:
    BarcodeEntry(DocumentWindow& window, Price price, PriceCheck check, const Counting* counting);

    void start();
    void scan();
    void addLine(const Record& goods);
    Record* lineOf(const QString& goodsCode);
    void count(const Record& goods);
    void amend();
    void takeQuantity();
    void stop();

    DocumentWindow& window_;
    Price price_;
    bool counts_ = false;
    bool checksPrices_ = false;
    bool scanning_ = false;
    bool amending_ = false;
    QString lastGoods_;
    Input* quantity_ = nullptr;
    Button* amend_ = nullptr;
    Button& start_;
    Button& picture_;
    Input& barcode_;
    Input& goods_;
    Input& listPrice_;
    Compound& fields_;
};

} // namespace zf
