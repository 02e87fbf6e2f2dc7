/*
 * Turns a layout and its rows into pages of marks in two passes. The Planner walks the groups,
 * details and summary and records which band stands where, on which page and over which rows. Then
 * composed() evaluates and lays out those placements, once the rows of a page and the page counts
 * are known. Both passes share one Evaluator and one Composer. Within the plan, openPage, flow and
 * closePage depend on each other's order, since they share the cursor y_, the limit bottom_ and
 * the last entry of pages_.
 */
#include "report/engine/pagination.h"

#include "report/engine/composer.h"
#include "report/engine/typeface.h"
#include "report/layout/arrange.h"

#include <QDir>

namespace zf::report {
namespace {

/// Heights are sums of fractions; a band that fits exactly must fit.
constexpr double tolerance = 0.01;
/// Left free under a part of a band that goes on overleaf, for the line that begins just above the cut.
constexpr double roomForCutLine = 6;

struct Placement {
    // Points into the Layout that the Planner was given, so that layout must outlive the plan.
    const Band* band;
    int row;
    /// Nothing stands for the rows of the page.
    std::optional<RowRange> scope;
    QPointF corner;
    /// Of a band taller than a page: the part, measured from its top, that stands here.
    std::optional<std::pair<double, double>> part;
};

struct PlannedPage {
    std::vector<Placement> placements;
    // Half open. It grows while details are placed, so during planning it covers only the rows
    // reached so far.
    RowRange rows;
    int number = 1;
    double height = 0;
};

/// Decides which band stands where. The values come afterwards, when page counts and page sums are known.
class Planner {
public:
    Planner(const Layout& layout, int rowCount, Evaluator& evaluator, Composer& composer)
        : layout_(layout), all_{0, rowCount}, evaluator_(evaluator), composer_(composer)
    {
    }

    // Moves pages_ out, so a Planner can plan only once. The first page is opened before any row
    // is looked at, so the summary has a page to stand on even without rows.
    std::vector<PlannedPage> plan()
    {
        if (layout_.labels) {
            planLabels(*layout_.labels);
        } else {
            openPage(0, 1);
            planLevel(0, all_);
            flow(layout_.summary, lastOf(all_), all_);
            closePage();
        }
        return std::move(pages_);
    }

private:
    // Gives row 0 for an empty range: {0, 0} yields max(-1, 0).
    static int lastOf(RowRange rows) { return std::max(rows.end - 1, 0); }

    Position position(int row, RowRange scope) const
    {
        return pages_.empty() ? Position{row, scope} : Position{row, scope, pages_.back().rows, pages_.back().number};
    }

    // A result of zero or less prints nothing, as both callers count copies with a loop.
    int copiesOf(int row) const
    {
        return layout_.copies ? evaluator_.value(layout_.copies, position(row, all_)).to<int>() : 1;
    }

    void planLabels(const Labels& labels)
    {
        const Paper& paper = layout_.paper;
        const QSizeF pitch = labels.size + labels.gap;
        // The last label needs no gap below it, so one gap is added to the room. Labels 30 high
        // with a gap of 2 in a room of 94: (94 + 2) / 32 gives 3, while 94 / 32 would give only 2.
        const double room = paper.size.shrunkBy(paper.margins).height() + labels.gap.height() + tolerance;
        const size_t perPage = labels.across * std::max(static_cast<int>(room / pitch.height()), 1);
        const double height = paper.isRoll() ? labels.size.grownBy(paper.margins).height() : paper.size.height();

        for (int row = 0; row < all_.end; ++row) {
            const int copies = evaluator_.holds(layout_.detail.when, position(row, all_)) ? copiesOf(row) : 0;
            for (int copy = 0; copy < copies; ++copy) {
                if (pages_.empty() || pages_.back().placements.size() == perPage)
                    pages_.push_back({{}, {row, row}, static_cast<int>(pages_.size()) + 1, height});
                PlannedPage& page = pages_.back();
                const auto [down, across] = std::div(static_cast<int>(page.placements.size()), labels.across);
                const QPointF corner(paper.margins.left() + across * pitch.width(),
                                     paper.margins.top() + down * pitch.height());
                page.placements.push_back({&layout_.detail, row, all_, corner});
                page.rows.end = row + 1;
            }
        }
    }

    // Recurses from the outermost group inwards; below the last group the rows are details. A
    // group is a run of neighbouring rows that do not differ from its first one, so rows are
    // expected in group order: keys A A B A make three groups, {0, 2}, {2, 3} and {3, 4}.
    void planLevel(size_t level, RowRange rows)
    {
        for (int row = rows.begin; row < rows.end;) {
            if (level == layout_.groups.size()) {
                planDetail(row++, rows);
                continue;
            }
            RowRange members{row, row + 1};
            while (members.end < rows.end &&
                   !evaluator_.differsFromRow(row, layout_.groups[level].by, position(members.end, rows)))
                ++members.end;
            planGroup(level, members, row == rows.begin);
            row = members.end;
        }
    }

    // `isFirst` counts within the enclosing group: the first inner group stays on the page with
    // the outer header, even if it asks for a new page.
    void planGroup(size_t level, RowRange members, bool isFirst)
    {
        const Group& group = layout_.groups[level];
        if (!isFirst && (group.newPage || group.restartPages))
            turnPage(members.begin, group.restartPages);

        // A header is not left alone at the foot of a page.
        const Position at = position(members.begin, members);
        double together = composer_.heightOf(layout_.detail, at);
        for (size_t inner = level; inner < layout_.groups.size(); ++inner)
            together += composer_.heightOf(layout_.groups[inner].header, at);
        if (hasBody_ && (!fits(together) || isFull()))
            turnPage(members.begin);

        // Headers do not count as body. Otherwise a first detail that is too tall would turn the
        // page and leave its header behind, instead of being cut below it.
        const bool hadBody = hasBody_;
        flow(group.header, members.begin, members);
        hasBody_ = hadBody;
        // Opened only after its header is placed: if that header turned the page, openPage would
        // print it once and flow again. The footer below still belongs to the open group, so a
        // footer that goes overleaf gets the header above it.
        openGroups_.emplace_back(&group, members);
        planLevel(level + 1, members);
        flow(group.footer, lastOf(members), members);
        openGroups_.pop_back();
    }

    void planDetail(int row, RowRange scope)
    {
        for (int copies = copiesOf(row); copies > 0; --copies) {
            // The condition is tested first, so that a full page is not turned for a row that
            // prints nothing.
            if (isFull() && evaluator_.holds(layout_.detail.when, position(row, scope)))
                turnPage(row);
            if (flow(layout_.detail, row, scope))
                ++detailsOnPage_;
        }
        // Rows that print nothing are counted too, so the next page's range begins exactly where
        // this one ends.
        pages_.back().rows.end = row + 1;
    }

    bool isFull() const { return layout_.rowsPerPage > 0 && detailsOnPage_ >= layout_.rowsPerPage; }
    // Everything fits on a roll, since closePage sets its height from what was placed.
    bool fits(double height) const { return layout_.paper.isRoll() || y_ + height <= bottom_ + tolerance; }

    /// Places a band of the body, on the next page if need be. False when it has nothing to print.
    bool flow(const Band& band, int row, RowRange scope)
    {
        double height = composer_.heightOf(band, position(row, scope));
        if (height == 0)
            return false;
        // A page without body is not left: the next one would offer the band no better start, only
        // a blank page behind it. After a turn the height is measured again, because page number
        // and page rows have changed.
        if (hasBody_ && (band.newPage || !fits(height))) {
            turnPage(row);
            height = composer_.heightOf(band, position(row, scope));
        }
        double done = 0;
        // Cuts a band that is taller than a page. With y_ at 40 on each page, bottom_ at 280 and a
        // height of 500, the parts are {0, 234}, {234, 468} and, below the loop, {468, 500}. A
        // part of zero or less would never come to an end, hence the exception.
        while (!fits(height - done)) {
            const double part = bottom_ - y_ - roomForCutLine;
            if (part <= 0)
                throw LayoutFault("頁首與頁尾佔滿了整張紙,放不下", band.path);
            put(band, row, scope, part).part = {done, done + part};
            done += part;
            turnPage(row);
        }
        Placement& rest = put(band, row, scope, height - done);
        if (done > 0)
            rest.part = {done, height};
        hasBody_ = true;
        return true;
    }

    // Moves y_ down by `height`. The returned reference holds only until the next placement is
    // added to the page.
    Placement& put(const Band& band, int row, std::optional<RowRange> scope, double height)
    {
        const QPointF corner(layout_.paper.margins.left(), std::exchange(y_, y_ + height));
        return pages_.back().placements.emplace_back(Placement{&band, row, scope, corner});
    }

    void putAtTop(const Band& band, int row, RowRange scope)
    {
        put(band, row, scope, composer_.heightOf(band, position(row, scope)));
    }

    /// With all its rows: which of them will print may depend on the number of pages.
    double roomFor(const Band& footer, int row) const
    {
        return composer_.heightOf(footer, position(row, all_), Composer::Rows::All);
    }

    // The page is added before anything is measured, because position() reads its number and rows
    // from pages_. The room for both footers is taken off bottom_ here, so the body stops above
    // them.
    void openPage(int row, int number)
    {
        const Paper& paper = layout_.paper;
        const int firstRow = pages_.empty() ? 0 : pages_.back().rows.end;
        pages_.push_back({{}, {firstRow, firstRow}, number, paper.size.height()});
        y_ = paper.margins.top();
        bottom_ = paper.size.height() - paper.margins.bottom() - roomFor(layout_.footer, row) -
                  roomFor(layout_.pageFooter, row);
        hasBody_ = false;
        detailsOnPage_ = 0;

        putAtTop(layout_.pageHeader, row, all_);
        putAtTop(layout_.header, row, all_);
        // Asks for the first page of the document, not for page number 1, so restarted numbering
        // does not repeat the title.
        if (pages_.size() == 1)
            putAtTop(layout_.titleBand, row, all_);
        putAtTop(layout_.columnTitles, row, all_);
        for (const auto& [group, members] : openGroups_)
            putAtTop(group->header, members.begin, members);
    }

    void closePage()
    {
        const Paper& paper = layout_.paper;
        PlannedPage& page = pages_.back();
        const int row = lastOf(page.rows);
        put(layout_.footer, row, all_, roomFor(layout_.footer, row));
        const double footerHeight = roomFor(layout_.pageFooter, row);
        if (paper.isRoll())
            page.height = y_ + footerHeight + paper.margins.bottom();
        // On a sheet this moves the page footer down to the bottom margin. On a roll y_ stays as
        // it is: with y_ 100, a footer of 10 and a margin of 5 the height is 115, and 115 - 5 - 10
        // is 100 again.
        y_ = page.height - paper.margins.bottom() - footerHeight;
        // Without a scope, composed() puts in the page's own rows, so sums in this footer are page
        // sums.
        put(layout_.pageFooter, row, std::nullopt, footerHeight);
    }

    void turnPage(int row, bool restartNumbers = false)
    {
        closePage();
        openPage(row, restartNumbers ? 1 : pages_.back().number + 1);
    }

    const Layout& layout_;
    const RowRange all_;
    Evaluator& evaluator_;
    Composer& composer_;

    std::vector<PlannedPage> pages_;
    // Outermost first, the order in which openPage repeats their headers.
    std::vector<std::pair<const Group*, RowRange>> openGroups_;
    double y_ = 0;
    double bottom_ = 0;
    bool hasBody_ = false;
    int detailsOnPage_ = 0;
};

/// Of a band's marks, laid out from y = 0, the lines that begin within `from` to `to`.
void addPart(const std::vector<Mark>& whole, const Placement& placement, Document& document, std::vector<Mark>& marks)
{
    // Each line becomes a mark of its own and goes to the part it begins in, so none is lost or
    // printed twice at a cut. The width is the one paintText wraps to, which keeps the line breaks
    // the same.
    const auto [from, to] = *placement.part;
    for (const Mark& mark : whole) {
        Look look = document.lookOf(mark);
        const double width = mark.box.width() - 2 * Look::sidePadding;
        const QStringList lines = look.wrap ? Typeface::of(look).wrapped(mark.text, width) : QStringList(mark.text);
        // The box now surrounds a single line; top and bottom borders would rule between the lines
        // of one cell.
        look.borders &= Qt::LeftEdge | Qt::RightEdge;
        Mark line = mark;
        line.look = document.add(look);
        if (mark.content == Content::Text)
            line.box.setHeight(look.heightOf(1));
        for (double y = mark.box.top(); const QString& text : lines) {
            line.text = text;
            line.box.moveTop(placement.corner.y() + y - from);
            if (y >= from && y < to)
                marks.push_back(line);
            y += look.lineHeight();
        }
    }
}

Page composed(const PlannedPage& planned, int pageCount, double width, Composer& composer, Document& document)
{
    Page page{{width, planned.height}};
    for (const Placement& placement : planned.placements) {
        const Position at{placement.row, placement.scope.value_or(planned.rows), planned.rows, planned.number,
                          pageCount};
        if (placement.part) {
            std::vector<Mark> whole;
            // Composed from y = 0, because the bounds of a part are measured from the top of the
            // band.
            composer.compose(*placement.band, at, {placement.corner.x(), 0}, whole);
            addPart(whole, placement, document, page.marks);
        } else {
            composer.compose(*placement.band, at, placement.corner, page.marks);
        }
    }
    return page;
}

} // namespace

Document paginate(const Layout& written, const Source& source, const std::function<void()>& onPage)
try {
    Evaluator evaluator(source, written.definitions);
    const Position start{0, {0, source.rows.size()}};
    const Layout layout = arranged(written, [&](const Expression& sample) { return evaluator.value(sample, start); });

    Document document{evaluator.show(layout.definitions.at("_title"), start).text, layout.printer};
    Composer composer(layout, evaluator, document);
    const std::vector<PlannedPage> plan = Planner(layout, source.rows.size(), evaluator, composer).plan();

    for (auto page = plan.begin(); page != plan.end(); ++page) {
        // Numbering may restart, so a page's count is the last number before the next page 1. For
        // the numbers 1 2 3 1 2 the first three pages get 3 and the last two get 2.
        const auto nextFirstPage = std::ranges::find(page + 1, plan.end(), 1, &PlannedPage::number);
        const int pageCount = std::prev(nextFirstPage)->number;
        document.pages.push_back(composed(*page, pageCount, layout.paper.size.width(), composer, document));
        if (onPage)
            onPage();
    }
    document.unsetNames = evaluator.unsetNames();
    return document;
} catch (const Error& error) {
    throw Error("報表格式檔 " + QDir::toNativeSeparators(written.file) + ": " + error.message());
}

} // namespace zf::report
