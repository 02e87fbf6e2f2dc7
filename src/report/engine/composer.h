#pragma once

#include "report/engine/document.h"
#include "report/engine/evaluator.h"

namespace zf::report {

inline constexpr double usualBarcodeHeight = 12;
inline constexpr double usualPictureHeight = 25;

/// Fills the bands of an arranged layout with values.
class Composer {
public:
    enum class Rows { ThatHold, All };

    Composer(const Layout& layout, Evaluator& evaluator, Document& document)
        : layout_(layout), evaluator_(evaluator), document_(document)
    {
    }

    /// Evaluates only what can change the height.
    double heightOf(const Band& band, const Position& at, Rows rows = Rows::ThatHold);
    /// Each box that is printed, with its area measured from the band's corner.
    void eachBox(const Band& band, const Position& at, const std::function<void(const Box&, const QRectF&)>& visit);
    /// Adds the band's marks, with its top left corner at `corner`.
    void compose(const Band& band, const Position& at, QPointF corner, std::vector<Mark>& marks);

private:
    double heightOf(const Row& row, const Position& at);
    double heightOf(const Box& box, const Position& at);
    Shown contentOf(const Box& box, const Position& at);
    void addMarks(const Box& box, const Position& at, QRectF area, bool onFiller, std::vector<Mark>& marks);
    int lookOf(const Box& box, bool bold);

    const Layout& layout_;
    Evaluator& evaluator_;
    Document& document_;
    std::map<std::pair<const Box*, bool>, int> looks_;
};

} // namespace zf::report
