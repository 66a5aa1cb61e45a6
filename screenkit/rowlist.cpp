#include "screenkit/rowlist.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStandardItemModel>
#include <QHash>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace screenkit {

namespace {

// Rows laid out whole once the bound is reached.
constexpr int MeasuredRows = 16;
// As the item views lay out a line of text: no width limit, tabs every 80.
constexpr int UnlimitedWidth = 0x7fffff;
constexpr qreal TabStop = 80;

qreal nextTab(qreal x) { return (std::floor(x / TabStop) + 1) * TabStop; }

// The widest text of rows as an item view lays it out.
class RowWidths {
public:
    void reset(const QFont& font)
    {
        shownFont = font;
        metrics.emplace(font);
        latin.fill(-1);
        others.clear();
        // Kerning and rounding move a text from the sum of its advances by
        // far less than this, each character.
        slack = metrics->height() / 16;
        widest = 0;
    }

    const QFont& font() const { return shownFont; }
    qreal width() const { return widest; }

    // Takes texts into the widest; returns those laid out whole and, when
    // that was not all that came near, the next one.
    QStringList add(const QStringList& texts)
    {
        std::vector<std::pair<qreal, int>> above;
        for (int k = 0; k < texts.size(); ++k) {
            const qreal bound = upperBound(texts[k]);
            if (bound > widest)
                above.emplace_back(bound, k);
        }
        const size_t measured = std::min<size_t>(above.size(), MeasuredRows);
        std::partial_sort(above.begin(), above.begin() + static_cast<std::ptrdiff_t>(measured), above.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        QStringList near;
        qreal found = widest;
        for (size_t k = 0; k < measured; ++k) {
            near.append(texts[above[k].second]);
            found = std::max(found, laidOut(near.back()));
        }
        if (above.size() > measured) {
            near.append(texts[above[measured].second]);
            found = std::max(found, above[measured].first);
        }
        widest = found;
        return near;
    }

private:
    qreal advance(QChar c)
    {
        if (c.unicode() < latin.size()) {
            qreal& known = latin[c.unicode()];
            if (known < 0)
                known = metrics->horizontalAdvance(c);
            return known;
        }
        // A character beyond the basic plane counts as the widest glyph.
        if (c.isSurrogate())
            return metrics->maxWidth();
        auto known = others.find(c.unicode());
        if (known == others.end())
            known = others.insert(c.unicode(), metrics->horizontalAdvance(c));
        return *known;
    }

    qreal upperBound(const QString& text)
    {
        qreal x = 0;
        for (QChar c : text)
            x = c == QLatin1Char('\t') ? nextTab(x) : x + advance(c) + slack;
        return x;
    }

    qreal laidOut(const QString& text) const
    {
        QTextLayout layout(text, shownFont);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        qreal used = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(UnlimitedWidth);
            used = std::max(used, line.naturalTextWidth());
        }
        layout.endLayout();
        return used;
    }

    QFont shownFont;
    std::optional<QFontMetricsF> metrics;
    std::array<qreal, 256> latin{};
    QHash<char16_t, qreal> others;
    qreal slack = 0;
    qreal widest = 0;
};

// The delegate of a list whose rows all take the size of the widest.
class UniformRows : public QStyledItemDelegate {
public:
    explicit UniformRows(QListWidget* list) : QStyledItemDelegate(list), list(list)
    {
        QAbstractItemModel* model = list->model();
        // Rows added one by one are taken in together at the next layout.
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first) { pendingFrom = std::min(pendingFrom, first); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { stale = true; });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { stale = true; });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { stale = true; });
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (stale || option.font != widths.font()) {
            widths.reset(option.font);
            stale = false;
            pendingFrom = 0;
        }
        if (pendingFrom < list->count()) {
            QStringList texts;
            for (int row = pendingFrom; row < list->count(); ++row)
                texts.append(list->item(row)->text());
            widths.add(texts);
        }
        pendingFrom = std::numeric_limits<int>::max();
        const QWidget* widget = option.widget;
        const int margin = (widget ? widget->style() : list->style())->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                                 &option, widget) + 1;
        size.setWidth(std::max(size.width(), qCeil(widths.width()) + 2 * margin));
        return size;
    }

private:
    QListWidget* list;
    mutable RowWidths widths;
    mutable bool stale = true;
    // The first row not yet taken into the widest.
    mutable int pendingFrom = 0;
};

}  // namespace

void useUniformRows(QListWidget* list)
{
    list->setUniformItemSizes(true);
    list->setItemDelegate(new UniformRows(list));
}

QStringList widestCandidates(const QStringList& texts, const QFont& font)
{
    RowWidths widths;
    widths.reset(font);
    return widths.add(texts);
}

void addSortedRows(QListWidget* list, QStringList rows)
{
    std::sort(rows.begin(), rows.end());
    list->addItems(rows);
}

LongCombo::LongCombo(QWidget* parent) : QComboBox(parent)
{
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model(), changed, this, [this] { probe.reset(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { probe.reset(); });
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] { probe.reset(); });
}

void LongCombo::addEntries(const std::vector<std::pair<QString, QVariant>>& entries)
{
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (!items) {
        for (const auto& [text, data] : entries)
            addItem(text, data);
        return;
    }
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto& [text, data] : entries) {
        auto* item = new QStandardItem(text);
        if (data.isValid())
            item->setData(data, Qt::UserRole);
        rows.append(item);
    }
    items->invisibleRootItem()->appendRows(rows);
}

// As QComboBox keeps them: worked out when first asked, the size hint again
// on the first show, both on a change of font or style.
QSize LongCombo::hintOf(QSize (QComboBox::*hintFunction)() const, QSize* cached) const
{
    if (cached->isValid())
        return *cached;
    if (!probe || probe->font() != font()) {
        QStringList texts;
        texts.reserve(count());
        for (int k = 0; k < count(); ++k)
            texts.append(itemText(k));
        probe = std::make_unique<QComboBox>();
        probe->setFont(font());
        probe->addItems(widestCandidates(texts, font()));
    }
    probe->setIconSize(iconSize());
    probe->setSizeAdjustPolicy(sizeAdjustPolicy());
    probe->setMinimumContentsLength(minimumContentsLength());
    *cached = (probe.get()->*hintFunction)();
    return *cached;
}

QSize LongCombo::sizeHint() const { return hintOf(&QComboBox::sizeHint, &hint); }

QSize LongCombo::minimumSizeHint() const { return hintOf(&QComboBox::minimumSizeHint, &minimumHint); }

void LongCombo::showEvent(QShowEvent* event)
{
    if (!shownOnce) {
        hint = QSize();
        shownOnce = true;
        updateGeometry();
    }
    QComboBox::showEvent(event);
}

void LongCombo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        hint = minimumHint = QSize();
    QComboBox::changeEvent(event);
}

}  // namespace screenkit
