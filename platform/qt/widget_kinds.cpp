#include "platform/qt/widget_kinds.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTextLayout>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/qt/form_window.h"

namespace qthost {

using forms::Control;
using forms::Kind;
using forms::What;

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QColor ToQColor(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

namespace {

// Model texts use CR LF; Qt's text boxes use LF.
QString ToQtLines(const std::string& s) {
    QString q = Q(s);
    q.replace("\r\n", "\n");
    return q;
}
std::string FromQtLines(const QString& q) {
    std::string s;
    for (QChar c : q) {
        if (c == '\n')
            s += "\r\n";
        else
            s += QString(c).toStdString();
    }
    return s;
}

std::optional<std::string> Text(const QString& q) { return S(q); }
std::optional<std::string> Number(int n) { return std::to_string(n); }

ClickTarget Centre(QWidget* w) { return {w, w->rect().center()}; }

// A row of an item view, scrolled into sight.
ClickTarget RowOf(QAbstractItemView* v, const QModelIndex& row) {
    if (!row.isValid()) return {};
    v->scrollTo(row);
    return {v->viewport(), v->visualRect(row).center()};
}

// A label caption with its & mnemonic (or, without mnemonics, every & as
// itself) as rich text.
QString LabelHtml(const std::string& caption, bool mnemonic = true) {
    QString out;
    QString c = Q(caption);
    bool underlined = false;
    for (int i = 0; i < c.size(); ++i) {
        QChar ch = c[i];
        if (ch == '&' && mnemonic && i + 1 < c.size()) {
            QChar next = c[++i];
            if (next == '&') {
                out += "&amp;";
            } else if (!underlined) {
                out += "<u>" + QString(next).toHtmlEscaped() + "</u>";
                underlined = true;
            } else {
                out += QString(next).toHtmlEscaped();
            }
            continue;
        }
        if (ch == '\r') continue;
        if (ch == '\n') {
            out += "<br>";
            continue;
        }
        out += QString(ch).toHtmlEscaped();
    }
    return out;
}

// ---- entry boxes ---------------------------------------------------------------

class EntryBox final : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
};

QWidget* CreateText(Control& c, QWidget* parent) {
    auto& t = static_cast<forms::TextBox&>(c);
    if (t.MultiLine() || c.GetKind() == Kind::RichTextBox) return new QPlainTextEdit(parent);
    return new EntryBox(parent);
}

void WireText(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& t = static_cast<forms::TextBox&>(c);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        QObject::connect(le, &QLineEdit::textEdited, le, [&ev, &t, le](const QString& s) {
            int pos = le->cursorPosition();
            ev.Act(t, [&] {
                t.UserText(S(s));
                if (t.Text() == S(s)) t.SetSelStart(pos);
            });
        });
        QObject::connect(le, &QLineEdit::cursorPositionChanged, le, [&ev, &t, le](int, int) {
            if (ev.Syncing()) return;
            ev.SetSyncing(true);
            // Both read first: the start shown alone clears the selection.
            const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            const auto length = le->hasSelectedText() ? le->selectedText().size() : 0;
            t.SetSelStart(start);
            t.SetSelLength(length);
            ev.SetSyncing(false);
        });
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(pe, &QPlainTextEdit::textChanged, pe, [&ev, &t, pe] {
            ev.Act(t, [&] { t.UserText(FromQtLines(pe->toPlainText())); });
        });
    }
}

std::optional<std::string> ShownText(Control&, QWidget* w, const std::string& property) {
    if (property != "text") return std::nullopt;
    if (auto* le = qobject_cast<QLineEdit*>(w)) return Text(le->text());
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) return FromQtLines(pe->toPlainText());
    return std::nullopt;
}

// A click into a box of several lines lands in its page.
ClickTarget TextAt(QWidget* w) {
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) return Centre(pe->viewport());
    return Centre(w);
}

void ShowText(Control& c, QWidget* w, What what) {
    auto& t = static_cast<forms::TextBox&>(c);
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
        bool changed = le->text() != Q(t.Text());
        if (changed) le->setText(Q(t.Text()));
        le->setReadOnly(t.Locked());
        const int start = static_cast<int>(t.SelStart());
        const int length = static_cast<int>(t.SelLength());
        // A caret or selection shown already is not set again: each setting
        // moves the caret anew and tells the input method.
        const bool shown = length > 0
                               ? le->selectionStart() == start && le->selectionLength() == length &&
                                     le->cursorPosition() == start + length
                               : !le->hasSelectedText() && le->cursorPosition() == start;
        if (changed || (what == What::Selection && !shown)) {
            if (length > 0)
                le->setSelection(start, length);
            else
                le->setCursorPosition(start);
        }
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = ToQtLines(t.Text());
        if (pe->toPlainText() != text) pe->setPlainText(text);
        pe->setReadOnly(t.Locked());
    }
}

// ---- lists -------------------------------------------------------------------------

// The entries of a combo box as Qt's box reads them: the texts last shown,
// kept as the forms list holds them, so a list of 20,000 quote numbers
// costs one copy of the texts, not 20,000 items of Qt's own model.
class ComboEntries : public QAbstractListModel {
  public:
    explicit ComboEntries(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.row() < 0 ||
            index.row() >= rowCount({}))
            return {};
        return Q(shown_[static_cast<size_t>(index.row())]);
    }

    // Takes up the list's entries unless it shows them already: the
    // entries changed in place, then those past the new end taken out or
    // the new ones put in. A reset would make the box choose its first
    // entry and lay out its text twice before the program's choice shows.
    void Show(const forms::ComboBox& cb) {
        const auto count = static_cast<size_t>(cb.ListCount());
        const size_t common = std::min(count, shown_.size());
        size_t from = 0;
        while (from < common && shown_[from] == cb.List(static_cast<int>(from))) ++from;
        for (size_t i = from; i < common; ++i) shown_[i] = cb.List(static_cast<int>(i));
        if (from < common)
            emit dataChanged(index(static_cast<int>(from)), index(static_cast<int>(common) - 1));
        if (shown_.size() > count) {
            beginRemoveRows({}, static_cast<int>(count), static_cast<int>(shown_.size()) - 1);
            shown_.resize(count);
            endRemoveRows();
        } else if (count > shown_.size()) {
            beginInsertRows({}, static_cast<int>(shown_.size()), static_cast<int>(count) - 1);
            for (size_t i = shown_.size(); i < count; ++i)
                shown_.push_back(cb.List(static_cast<int>(i)));
            endInsertRows();
        }
    }

  private:
    std::vector<std::string> shown_;
};

QWidget* CreateCombo(Control& c, QWidget* parent) {
    auto* cb = new QComboBox(parent);
    cb->setModel(new ComboEntries(cb));
    cb->setEditable(!static_cast<forms::ComboBox&>(c).IsDropdownList());
    // The box shows what the dealer typed, which is what the model takes: no
    // completion from the list, and no typed text added to it.
    if (cb->isEditable()) cb->setCompleter(nullptr);
    cb->setInsertPolicy(QComboBox::NoInsert);
    return cb;
}

void WireCombo(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& cb = static_cast<forms::ComboBox&>(c);
    auto* q = static_cast<QComboBox*>(w);
    QObject::connect(q, &QComboBox::activated, q,
                     [&ev, &cb](int i) { ev.Act(cb, [&] { cb.UserPick(i); }); });
    if (QLineEdit* le = q->lineEdit()) {
        ev.Watch(le, c);
        QObject::connect(le, &QLineEdit::textEdited, le,
                         [&ev, &cb](const QString& s) { ev.Act(cb, [&] { cb.UserText(S(s)); }); });
    }
}

std::optional<std::string> ShownCombo(Control&, QWidget* w, const std::string& property) {
    auto* q = static_cast<QComboBox*>(w);
    if (property == "text") return Text(q->currentText());
    if (property == "listindex") return Number(q->currentIndex());
    return std::nullopt;
}

// A click on an entry combo lands in its entry, as one to type into.
ClickTarget ComboAt(QWidget* w) {
    auto* q = static_cast<QComboBox*>(w);
    return Centre(q->lineEdit() ? static_cast<QWidget*>(q->lineEdit()) : q);
}

// The list drops down from its button; its entry is clicked there.
ClickTarget ComboEntryAt(QWidget* w, int i) {
    auto* q = static_cast<QComboBox*>(w);
    if (!q->view()->isVisible()) {
        QStyleOptionComboBox option;
        option.initFrom(q);
        option.editable = q->isEditable();
        const QRect arrow =
            q->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, q);
        return {q, arrow.center()};
    }
    return RowOf(q->view(), q->model()->index(i, 0));
}

// Puts the model's entries into the widget unless it holds them already.
template <class Model, class Count, class Text, class Clear, class AddItems>
void SyncEntries(const Model& m, Count count, Text text, Clear clear, AddItems add) {
    bool same = count() == m.ListCount();
    for (int i = 0; same && i < m.ListCount(); ++i) same = text(i) == Q(m.List(i));
    if (same) return;
    clear();
    QStringList entries;
    entries.reserve(m.ListCount());
    for (int i = 0; i < m.ListCount(); ++i) entries << Q(m.List(i));
    add(entries);
}

void ShowCombo(Control& c, QWidget* w, What) {
    auto& cb = static_cast<forms::ComboBox&>(c);
    auto* q = static_cast<QComboBox*>(w);
    QSignalBlocker blockEdit(q->lineEdit());
    static_cast<ComboEntries*>(q->model())->Show(cb);
    q->setCurrentIndex(cb.ListIndex());
    if (q->isEditable() && q->currentText() != Q(cb.Text())) q->setEditText(Q(cb.Text()));
}

std::optional<std::string> ShownList(Control&, QWidget* w, const std::string& property) {
    auto* q = static_cast<QListWidget*>(w);
    if (property == "listindex") return Number(q->currentRow());
    if (property == "text") return Text(q->currentItem() ? q->currentItem()->text() : QString());
    return std::nullopt;
}

ClickTarget ListEntryAt(QWidget* w, int i) {
    auto* q = static_cast<QListWidget*>(w);
    return RowOf(q, q->model()->index(i, 0));
}

QWidget* CreateList(Control&, QWidget* parent) { return new QListWidget(parent); }

void WireList(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& lb = static_cast<forms::ListBox&>(c);
    auto* q = static_cast<QListWidget*>(w);
    ev.Watch(q->viewport(), c);
    QObject::connect(q, &QListWidget::itemClicked, q, [&ev, &lb, q](QListWidgetItem* it) {
        ev.Act(lb, [&] { lb.UserPick(q->row(it)); });
    });
    QObject::connect(q, &QListWidget::itemDoubleClicked, q,
                     [&ev, &c](QListWidgetItem*) { ev.Act(c, [&c] { c.Fire(c.DblClick); }); });
}

void ShowList(Control& c, QWidget* w, What) {
    auto& lb = static_cast<forms::ListBox&>(c);
    auto* q = static_cast<QListWidget*>(w);
    SyncEntries(
        lb, [q] { return q->count(); }, [q](int i) { return q->item(i)->text(); },
        [q] { q->clear(); }, [q](const QStringList& s) { q->addItems(s); });
    q->setCurrentRow(lb.ListIndex());
}

// The rows of a list view as Qt's view reads them: straight from the forms
// list, so showing 20,000 rows costs no copy of them. The model counts the
// rows it has announced to the view; Show brings that up to the list.
class ListViewRows : public QAbstractTableModel {
  public:
    ListViewRows(const forms::ListView& lv, QObject* parent)
        : QAbstractTableModel(parent), lv_(lv) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.row() >= lv_.ItemCount()) return {};
        const auto& item = lv_.ListItem(index.row() + 1);
        if (role == Qt::ToolTipRole && !item.toolTip.empty()) return Q(item.toolTip);
        if (role != Qt::DisplayRole) return {};
        if (index.column() == 0) return Q(item.text);
        const auto j = static_cast<size_t>(index.column() - 1);
        return j < item.subItems.size() ? Q(item.subItems[j]) : QString();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= lv_.ColumnCount())
            return {};
        return Q(lv_.ColumnHeader(section + 1).text);
    }

    // Rows changed in place are repainted, new rows added, and the rows
    // are read afresh when they moved or went (see ListView::Revision):
    // all taken out and the new ones put in, which leaves the header, its
    // sections and the texts it measured, as it was (a reset, kept for a
    // change of the columns, lays the header out anew and measures it
    // again). True when rows were read afresh or added.
    bool Show() {
        const int columns = std::max(1, lv_.ColumnCount());
        const int count = lv_.ItemCount();
        bool moved = false;
        if (columns != columns_) {
            beginResetModel();
            columns_ = columns;
            rows_ = count;
            headers_ = Captions();
            endResetModel();
            moved = true;
        } else if (layout_ != lv_.LayoutRevision() || count < rows_) {
            if (rows_ > 0) {
                beginRemoveRows({}, 0, rows_ - 1);
                rows_ = 0;
                endRemoveRows();
            }
            if (count > 0) {
                beginInsertRows({}, 0, count - 1);
                rows_ = count;
                endInsertRows();
            }
            ShowHeaderTexts();
            moved = true;
        } else {
            int from = -1;
            for (int i = 0; i <= rows_; ++i) {
                const bool changed = i < rows_ && lv_.ListItem(i + 1).revision > revision_;
                if (changed && from < 0) from = i;
                if (!changed && from >= 0) {
                    emit dataChanged(index(from, 0), index(i - 1, columns_ - 1));
                    from = -1;
                }
            }
            if (count > rows_) {
                beginInsertRows({}, rows_, count - 1);
                rows_ = count;
                endInsertRows();
                moved = true;
            }
            ShowHeaderTexts();
        }
        layout_ = lv_.LayoutRevision();
        revision_ = lv_.Revision();
        return moved;
    }

  private:
    // Tells the header of captions that changed: every change makes it
    // measure and paint its sections again.
    void ShowHeaderTexts() {
        std::vector<std::string> captions = Captions();
        if (captions == headers_) return;
        headers_ = std::move(captions);
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (int i = 1; i <= lv_.ColumnCount(); ++i) captions.push_back(lv_.ColumnHeader(i).text);
        return captions;
    }

    const forms::ListView& lv_;
    int rows_ = 0, columns_ = 1;
    std::uint64_t layout_ = 0, revision_ = 0;
    std::vector<std::string> headers_;  // the captions the header was told of
};

// Enough for every cell or caption a large window shows: a cache of them
// past it starts afresh.
constexpr size_t kKeptTexts = 1024;

// What `kept` holds for `key`, made by `make` where it holds nothing yet.
template <typename Map, typename Make>
const typename Map::mapped_type& KeptOrMade(Map& kept, const typename Map::key_type& key,
                                            Make&& make) {
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= kKeptTexts) kept.clear();
    return kept.emplace(key, make()).first->second;
}

// A list view's cells as the style draws them, with a cell's text laid out
// once: the style lays the same text out for each rect it measures, again to
// elide and again to draw, which made Qt's painting of a page of quotes cost
// more than the model's filling of the list. The texts laid out are kept for
// the next cells, as a list's columns repeat one form, customer or date row
// after row. A text of more than one line and a cell with an icon or a check
// are left to the style, as is every cell under a style other than the one
// whose drawing this follows.
class ListViewCells final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        if (!Plain(opt, style)) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
            return;
        }
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect cell = TextArea(opt, style, widget);
        const QRect textRect = cell.adjusted(margin, 0, -margin, 0);
        const LaidText& laid = Laid(opt, textRect.width(), p->device()->devicePixelRatio());
        if (!laid.oneLine) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, widget);
            return;
        }
        p->save();
        p->setClipRect(opt.rect, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        // The style's panel of a cell neither selected nor given a
        // background draws nothing.
        if (opt.state & QStyle::State_Selected || opt.backgroundBrush.style() != Qt::NoBrush)
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, widget);
        QPalette::ColorGroup group =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        p->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected
                                               ? QPalette::HighlightedText
                                               : QPalette::Text));
        if (opt.state & QStyle::State_Editing) {
            p->setPen(opt.palette.color(group, QPalette::Text));
            p->drawRect(cell.adjusted(0, 0, -1, -1));
        }
        // Placed by the whole text's height, drawn elided where it is wider.
        const QRect placed =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, laid.size, textRect);
        (laid.elided ? *laid.elided : laid.text).draw(p, QPointF(textRect.x(), placed.top()));
        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            focus.backgroundColor = opt.palette.color(
                opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, widget);
        }
        p->restore();
    }

    // A plain cell's size as the style measures it, kept by its text: the
    // view measures its first row again at every layout, and a header of
    // the same texts after every reset.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(Qt::SizeHintRole).isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        if (!Plain(opt, style))
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        KeepFont(opt.font);
        return KeptOrMade(sizes_, SizeKey{opt.text, style}, [&] {
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        });
    }

  private:
    // A cell's text laid out in lines of its width as the style lays it
    // out, and where it is wider than one line, as the style elides it.
    // The glyphs are kept with the lines: a layout left to its default
    // drops them at the end of the layout and shapes the text again at
    // every draw.
    struct LaidText {
        LaidText(const QString& s, const QFont& font) : text(s, font) {
            text.setCacheEnabled(true);
        }
        QTextLayout text;
        std::unique_ptr<QTextLayout> elided;
        QSize size;
        bool oneLine = false;
    };
    struct Key {
        QString text;
        int width;
        qreal ratio;
        int direction, alignment, elide;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return qHashMulti(0, k.text, k.width, k.ratio, k.direction, k.alignment, k.elide);
        }
    };
    struct SizeKey {
        QString text;
        const QStyle* style;
        bool operator==(const SizeKey&) const = default;
    };
    struct SizeKeyHash {
        size_t operator()(const SizeKey& k) const { return qHashMulti(0, k.text, k.style); }
    };

    // A cell's look apart from its text and place, which its text's area
    // follows.
    struct AreaKey {
        QSize size;
        const QStyle* style;
        int features, direction, alignment;
        bool decorationSelected;
        bool operator==(const AreaKey&) const = default;
    };
    struct AreaKeyHash {
        size_t operator()(const AreaKey& k) const {
            return qHashMulti(0, k.size.width(), k.size.height(), k.style, k.features, k.direction,
                              k.alignment, k.decorationSelected);
        }
    };

    void KeepFont(const QFont& font) const {
        if (font == font_) return;
        laid_.clear();
        sizes_.clear();
        areas_.clear();
        font_ = font;
    }

    // Where a plain cell's text goes, as the style places it. It does not
    // depend on the text (measured without it, the style lays nothing out)
    // nor on the cell's place: measured once for each look and moved to the
    // cell, where the style, keeping only the last cell's, measures each.
    QRect TextArea(QStyleOptionViewItem& opt, const QStyle* style, const QWidget* widget) const {
        KeepFont(opt.font);
        const AreaKey key{opt.rect.size(),
                          style,
                          static_cast<int>(opt.features),
                          opt.direction,
                          static_cast<int>(opt.displayAlignment),
                          opt.showDecorationSelected};
        const QRect& area = KeptOrMade(areas_, key, [&] {
            QString text = std::exchange(opt.text, QString());
            const QRect at = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
            opt.text = std::move(text);
            return at.translated(-opt.rect.topLeft());
        });
        return area.translated(opt.rect.topLeft());
    }

    const LaidText& Laid(const QStyleOptionViewItem& opt, int width, qreal ratio) const {
        KeepFont(opt.font);
        const Key key{
            opt.text,         width, ratio, opt.direction, static_cast<int>(opt.displayAlignment),
            opt.textElideMode};
        return *KeptOrMade(laid_, key, [&] { return Lay(opt, width); });
    }

    // The text of `opt` laid out in lines of `width`, as Laid keeps it.
    static std::unique_ptr<LaidText> Lay(const QStyleOptionViewItem& opt, int width) {
        auto laid = std::make_unique<LaidText>(opt.text, opt.font);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        laid->oneLine = LaidOutInOneLine(laid->text, textOption, width);
        if (laid->oneLine) {
            laid->size = laid->text.boundingRect().size().toSize();
            if (laid->text.lineAt(0).naturalTextWidth() > width) {
                laid->elided = std::make_unique<QTextLayout>(
                    QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, width),
                    opt.font);
                laid->elided->setCacheEnabled(true);
                LaidOutInOneLine(*laid->elided, textOption, width);
            }
        }
        return laid;
    }

    // A cell of text without icon or check under the style whose drawing
    // this follows (directly or behind the host's own). U+009C separates
    // length variants, which only the font metrics' eliding knows.
    static bool Plain(const QStyleOptionViewItem& opt, const QStyle* style) {
        constexpr auto others = QStyleOptionViewItem::HasCheckIndicator |
                                QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::WrapText;
        if (opt.features & others || opt.text.isEmpty() || opt.text.contains(QChar(0x9C)))
            return false;
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
        return style && style->inherits("QFusionStyle");
    }

    // Lays the text out as the style does, in lines of `width`; false when
    // it takes more than one.
    static bool LaidOutInOneLine(QTextLayout& layout, const QTextOption& option, int width) {
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        const bool one = line.isValid() && !layout.createLine().isValid();
        layout.endLayout();
        return one;
    }

    mutable QFont font_;
    mutable std::unordered_map<Key, std::unique_ptr<LaidText>, KeyHash> laid_;
    mutable std::unordered_map<SizeKey, QSize, SizeKeyHash> sizes_;
    mutable std::unordered_map<AreaKey, QRect, AreaKeyHash> areas_;
};

// A list view's header, measuring a caption once: with its last section
// stretched, each layout of the list's rows has the header resize its
// sections on a timer, which drops the size it measured, and the next
// layout measured every caption again.
class ListViewHeader final : public QHeaderView {
  public:
    using QHeaderView::QHeaderView;

  protected:
    QSize sectionSizeFromContents(int logical) const override {
        // Only the caption varies by section: the rows' model gives no font,
        // icon or size of its own for one.
        if (!dynamic_cast<const ListViewRows*>(model()))
            return QHeaderView::sectionSizeFromContents(logical);
        const Look look{font(), style(), isSortIndicatorShown()};
        if (!(look == look_)) {
            sizes_.clear();
            look_ = look;
        }
        return KeptOrMade(sizes_, model()->headerData(logical, orientation()).toString(),
                          [&] { return QHeaderView::sectionSizeFromContents(logical); });
    }

  private:
    struct Look {
        QFont font;
        const QStyle* style = nullptr;
        bool sortIndicator = false;
        bool operator==(const Look&) const = default;
    };
    struct CaptionHash {
        size_t operator()(const QString& s) const { return qHash(s); }
    };
    mutable Look look_;
    mutable std::unordered_map<QString, QSize, CaptionHash> sizes_;
};

QWidget* CreateListView(Control& c, QWidget* parent) {
    auto* tv = new QTreeView(parent);
    // Set as the view sets up its own.
    auto* header = new ListViewHeader(Qt::Horizontal, tv);
    tv->setHeader(header);
    header->setSectionsMovable(true);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tv->setItemDelegate(new ListViewCells(tv));
    tv->setRootIsDecorated(false);
    tv->setSortingEnabled(false);
    tv->setUniformRowHeights(true);
    tv->setSelectionBehavior(QAbstractItemView::SelectRows);
    tv->setModel(new ListViewRows(static_cast<forms::ListView&>(c), tv));
    return tv;
}

void WireListView(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& lv = static_cast<forms::ListView&>(c);
    auto* q = static_cast<QTreeView*>(w);
    ev.Watch(q->viewport(), c);
    QObject::connect(q, &QTreeView::clicked, q, [&ev, &lv](const QModelIndex& at) {
        ev.Act(lv, [&] { lv.UserItemClick(at.row() + 1); });
    });
    QObject::connect(q, &QTreeView::doubleClicked, q,
                     [&ev, &c](const QModelIndex&) { ev.Act(c, [&c] { c.Fire(c.DblClick); }); });
    QObject::connect(q->header(), &QHeaderView::sectionClicked, q,
                     [&ev, &lv](int col) { ev.Act(lv, [&] { lv.UserColumnClick(col + 1); }); });
    // A column the user drags to another place keeps it in the model, so
    // the layout the program saves is the one on screen.
    q->header()->setSectionsMovable(true);
    QObject::connect(q->header(), &QHeaderView::sectionMoved, q,
                     [&ev, &lv](int column, int, int to) {
                         ev.Act(lv, [&] { lv.SetColumnPosition(column + 1, to + 1); });
                     });
}

ClickTarget ListViewEntryAt(QWidget* w, int i) {
    auto* q = static_cast<QTreeView*>(w);
    return RowOf(q, q->model()->index(i, 0));
}

// Header sections in the model's display order: moved in ascending
// position, each lands where the model has it.
void ShowColumnPositions(const forms::ListView& lv, QHeaderView* header) {
    std::vector<std::pair<int, int>> order;  // position, column
    for (int i = 1; i <= lv.ColumnCount(); ++i) order.emplace_back(lv.ColumnHeader(i).position, i);
    std::sort(order.begin(), order.end());
    for (const auto& [position, column] : order) {
        const int from = header->visualIndex(column - 1);
        if (from != position - 1) header->moveSection(from, position - 1);
    }
}

void ShowListView(Control& c, QWidget* w, What) {
    auto& lv = static_cast<forms::ListView&>(c);
    auto* q = static_cast<QTreeView*>(w);
    QSignalBlocker blockHeader(q->header());
    const bool moved = static_cast<ListViewRows*>(q->model())->Show();
    for (int i = 1; i <= lv.ColumnCount(); ++i)
        q->setColumnWidth(i - 1, Px(lv.ColumnHeader(i).width));
    ShowColumnPositions(lv, q->header());
    if (lv.SelectedIndex() > 0)
        q->setCurrentIndex(q->model()->index(lv.SelectedIndex() - 1, 0));
    else
        q->clearSelection();
    // Laid out now rather than on the view's timer: a paint already asked
    // for (the focus, a caption) would draw the old rows first and the new
    // ones on a second paint.
    if (moved) q->doItemsLayout();
    // A header lays its sections out again on a timer after a change, and
    // its paint runs that first and asks for a second paint; laid out and
    // stretched now, it is painted once. Asking where a place lies runs a
    // layout that waits and only then: laying out a header unchanged drops
    // the size it measured.
    q->header()->visualIndexAt(0);
}

// ---- buttons -------------------------------------------------------------------

// A button-like widget whose click is the control's click.
template <class Button>
void WireClick(WidgetEvents& ev, Control& c, QWidget* w) {
    QObject::connect(static_cast<Button*>(w), &Button::clicked, w,
                     [&ev, &c](bool) { ev.Act(c, [&c] { c.UserClick(false); }); });
}

QWidget* CreateCheck(Control&, QWidget* parent) {
    auto* q = new QCheckBox(parent);
    q->setTristate(true);
    return q;
}

// A button's caption or value as the model writes it.
template <class Button>
std::optional<std::string> ShownButton(Control&, QWidget* w, const std::string& property) {
    auto* q = static_cast<Button*>(w);
    if (property == "caption") return Text(q->text());
    if constexpr (std::is_same_v<Button, QCheckBox>) {
        if (property == "value")
            return Number(q->checkState() == Qt::Checked            ? forms::vbChecked
                          : q->checkState() == Qt::PartiallyChecked ? forms::vbGrayed
                                                                    : forms::vbUnchecked);
    } else if constexpr (std::is_same_v<Button, QRadioButton>) {
        if (property == "value") return std::string(forms::BoolText(q->isChecked()));
    }
    return std::nullopt;
}

// A click on a check box or an option button lands on its box and caption,
// where the style takes it, not on the empty rest of its place.
template <QStyle::SubElement Area>
ClickTarget HitAreaAt(QWidget* w) {
    QStyleOptionButton option;
    option.initFrom(w);
    option.text = static_cast<QAbstractButton*>(w)->text();
    const QRect hit = w->style()->subElementRect(Area, &option, w).intersected(w->rect());
    return {w, hit.isEmpty() ? w->rect().center() : hit.center()};
}

void ShowCheck(Control& c, QWidget* w, What) {
    auto& ck = static_cast<forms::CheckBox&>(c);
    auto* q = static_cast<QCheckBox*>(w);
    q->setText(Q(ck.Caption()));
    q->setCheckState(ck.Value() == forms::vbChecked  ? Qt::Checked
                     : ck.Value() == forms::vbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
}

QWidget* CreateOption(Control&, QWidget* parent) {
    auto* q = new QRadioButton(parent);
    q->setAutoExclusive(false);
    return q;
}

void ShowOption(Control& c, QWidget* w, What) {
    auto& o = static_cast<forms::OptionButton&>(c);
    auto* q = static_cast<QRadioButton*>(w);
    q->setText(Q(o.Caption()));
    q->setChecked(o.Value());
}

QWidget* CreateCommand(Control&, QWidget* parent) {
    auto* q = new QPushButton(parent);
    q->setAutoDefault(false);
    return q;
}

void ShowCommand(Control& c, QWidget* w, What) {
    static_cast<QPushButton*>(w)->setText(Q(static_cast<forms::CommandButton&>(c).Caption()));
}

// ---- captions, frames, pictures, figures ---------------------------------------------

QWidget* CreateLabel(Control&, QWidget* parent) {
    auto* q = new QLabel(parent);
    q->setMouseTracking(true);
    return q;
}

// A label's text as its widget holds it. Rich text only for an underlined
// mnemonic or a line break: plain text is laid out and painted several times
// faster.
bool RichLabel(const forms::Label& l) {
    return l.Caption().find_first_of(l.UseMnemonic() ? "&\r\n" : "\r\n") != std::string::npos;
}
QString LabelText(const forms::Label& l) {
    return RichLabel(l) ? LabelHtml(l.Caption(), l.UseMnemonic()) : Q(l.Caption());
}

// A caption the widget has no room for reads cut: what it shows then is
// that, not the caption.
std::optional<std::string> CutShort(QWidget* w, const std::string& caption) {
    const QSize wanted = w->sizeHint();
    const bool cut = w->hasHeightForWidth() ? w->heightForWidth(w->width()) > w->height()
                                            : wanted.width() > w->width();
    if (!cut || caption.empty()) return std::nullopt;
    return caption + " (cut: " + std::to_string(w->width()) + " x " + std::to_string(w->height()) +
           " pixels of " + std::to_string(wanted.width()) + " x " +
           std::to_string(w->hasHeightForWidth() ? w->heightForWidth(w->width())
                                                 : wanted.height()) +
           ")";
}

std::optional<std::string> ShownLabel(Control& c, QWidget* w, const std::string& property) {
    auto& l = static_cast<forms::Label&>(c);
    const QString shown = static_cast<QLabel*>(w)->text();
    if (property != "caption") return std::nullopt;
    if (shown != LabelText(l)) return S(shown);
    return CutShort(w, l.Caption());
}

void ShowLabel(Control& c, QWidget* w, What) {
    auto& l = static_cast<forms::Label&>(c);
    auto* q = static_cast<QLabel*>(w);
    const Qt::TextFormat format = RichLabel(l) ? Qt::RichText : Qt::PlainText;
    const QString text = LabelText(l);
    // Each of these lays the label out and repaints it even when it stays.
    if (q->textFormat() != format) q->setTextFormat(format);
    if (q->text() != text) q->setText(text);
    if (q->wordWrap() != l.WordWrap()) q->setWordWrap(l.WordWrap());
    Qt::Alignment a = l.Alignment() == forms::Alignment::Right    ? Qt::AlignRight
                      : l.Alignment() == forms::Alignment::Center ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
    if (q->alignment() != (a | Qt::AlignTop)) q->setAlignment(a | Qt::AlignTop);
    const int frame = l.BorderStyle() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame;
    if (q->frameStyle() != frame) q->setFrameStyle(frame);
    const bool fill = l.BackStyle() == 1 && l.BackColor() >= 0;
    if (q->autoFillBackground() != fill) q->setAutoFillBackground(fill);
}

// A frame drawn once into a picture of its own, then copied where it shows:
// a box typed into repaints the frame beneath it at every key, and the
// style draws a frame whole (its border pixmap, its title measured and
// shaped) whatever part of it is asked for.
class FrameBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    void SetTitle(const QString& title) {
        if (title == this->title()) return;
        setTitle(title);
        drawn_ = QImage();
    }
    void Forget() { drawn_ = QImage(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (drawn_.isNull() || drawn_.size() != size() * ratio) {
            drawn_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            drawn_.setDevicePixelRatio(ratio);
            // The title's font takes the screen's resolution, as on the widget.
            drawn_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
            drawn_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
            drawn_.fill(Qt::transparent);
            // As the group box draws itself, into the picture.
            QStylePainter painter(&drawn_, this);
            painter.setFont(font());
            painter.setPen(palette().color(foregroundRole()));
            painter.setBrush(palette().brush(backgroundRole()));
            QStyleOptionGroupBox option;
            initStyleOption(&option);
            painter.drawComplexControl(QStyle::CC_GroupBox, option);
        }
        QPainter(this).drawImage(0, 0, drawn_);
    }
    void changeEvent(QEvent* e) override {
        // Font, palette, style, enabled state: the frame is drawn anew.
        drawn_ = QImage();
        QGroupBox::changeEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        drawn_ = QImage();
        QGroupBox::resizeEvent(e);
    }

  private:
    QImage drawn_;
};

QWidget* CreateFrame(Control&, QWidget* parent) { return new FrameBox(parent); }

}  // namespace

void ForgetDrawnFrames(QWidget& window) {
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        if (auto* frame = dynamic_cast<FrameBox*>(box)) frame->Forget();
}

namespace {

std::optional<std::string> ShownFrame(Control&, QWidget* w, const std::string& property) {
    if (property != "caption") return std::nullopt;
    return Text(static_cast<FrameBox*>(w)->title());
}

void ShowFrame(Control& c, QWidget* w, What) {
    static_cast<FrameBox*>(w)->SetTitle(Q(static_cast<forms::Frame&>(c).Caption()));
}

QWidget* CreatePicture(Control& c, QWidget* parent) { return new PictureWidget(c, parent); }
QWidget* CreateFigure(Control& c, QWidget* parent) { return new FigureWidget(c, parent); }
void Repaint(Control&, QWidget* w, What) { w->update(); }
// A new picture or back colour repaints; the revision tells the rest.
void ShowPicture(Control&, QWidget* w, What what) {
    static_cast<PictureWidget*>(w)->Refresh(what == What::Picture || what == What::Color ||
                                            what == What::Other);
}

// ---- bars and tabs -------------------------------------------------------------------

QWidget* CreateScroll(Control& c, QWidget* parent) {
    const bool horizontal =
        static_cast<forms::ScrollBar&>(c).Orientation() == forms::Orientation::Horizontal;
    return new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent);
}

void WireScroll(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& sb = static_cast<forms::ScrollBar&>(c);
    auto* q = static_cast<QScrollBar*>(w);
    QObject::connect(q, &QScrollBar::valueChanged, q, [&ev, &sb, q](int v) {
        ev.Act(sb, [&] { sb.UserScroll(v, !q->isSliderDown()); });
    });
    QObject::connect(q, &QScrollBar::sliderReleased, q,
                     [&ev, &sb, q] { ev.Act(sb, [&] { sb.UserScroll(q->value(), true); }); });
}

std::optional<std::string> ShownScroll(Control&, QWidget* w, const std::string& property) {
    if (property != "value") return std::nullopt;
    return Number(static_cast<QScrollBar*>(w)->value());
}

void ShowScroll(Control& c, QWidget* w, What) {
    auto& sb = static_cast<forms::ScrollBar&>(c);
    auto* q = static_cast<QScrollBar*>(w);
    q->setRange(std::min(sb.Min(), sb.Max()), std::max(sb.Min(), sb.Max()));
    q->setSingleStep(sb.SmallChange());
    q->setPageStep(sb.LargeChange());
    q->setValue(sb.Value());
}

QWidget* CreateTabs(Control&, QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* bar = new QTabBar(w);
    bar->setObjectName("tabs");
    return w;
}

void WireTabs(WidgetEvents& ev, Control& c, QWidget* w) {
    auto& ts = static_cast<forms::TabStrip&>(c);
    auto* bar = w->findChild<QTabBar*>("tabs");
    QObject::connect(bar, &QTabBar::tabBarClicked, bar, [&ev, &ts](int i) {
        if (i >= 0) ev.Act(ts, [&] { ts.UserSelect(i + 1); });
    });
}

ClickTarget TabAt(QWidget* w, int i) {
    auto* bar = w->findChild<QTabBar*>("tabs");
    if (i < 0 || i >= bar->count()) return {};
    return {bar, bar->tabRect(i).center()};
}

void ShowTabs(Control& c, QWidget* w, What) {
    auto& ts = static_cast<forms::TabStrip&>(c);
    auto* bar = w->findChild<QTabBar*>("tabs");
    QSignalBlocker blockBar(bar);
    while (bar->count() > ts.TabCount()) bar->removeTab(bar->count() - 1);
    for (int i = 1; i <= ts.TabCount(); ++i) {
        if (i > bar->count())
            bar->addTab(Q(ts.TabCaption(i)));
        else if (bar->tabText(i - 1) != Q(ts.TabCaption(i)))
            bar->setTabText(i - 1, Q(ts.TabCaption(i)));
    }
    bar->setCurrentIndex(ts.SelectedIndex() - 1);
    if (w->children().last() != bar) bar->raise();
}

QWidget* CreateProgress(Control&, QWidget* parent) { return new QProgressBar(parent); }

void ShowProgress(Control& c, QWidget* w, What) {
    auto& pb = static_cast<forms::ProgressBar&>(c);
    auto* q = static_cast<QProgressBar*>(w);
    q->setRange(0, 1000);
    double span = pb.Max() - pb.Min();
    q->setValue(span > 0 ? static_cast<int>((pb.Value() - pb.Min()) / span * 1000) : 0);
    q->setTextVisible(false);
}

QWidget* CreateStatus(Control&, QWidget* parent) {
    auto* q = new QStatusBar(parent);
    q->setSizeGripEnabled(false);
    return q;
}

void ShowStatus(Control& c, QWidget* w, What) {
    auto& sb = static_cast<forms::StatusBar&>(c);
    auto* q = static_cast<QStatusBar*>(w);
    for (QLabel* l : q->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        q->removeWidget(l);
        l->deleteLater();
    }
    if (sb.PanelCount() == 0) {
        q->showMessage(Q(sb.SimpleText()));
        return;
    }
    q->clearMessage();
    for (int i = 1; i <= sb.PanelCount(); ++i) q->addWidget(new QLabel(Q(sb.PanelText(i))), 1);
}

void NoWiring(WidgetEvents&, Control&, QWidget*) {}

}  // namespace

bool IsEntryBox(const QWidget* w) { return dynamic_cast<const EntryBox*>(w) != nullptr; }

ClickTarget ClickAt(const KindAdapter& kind, QWidget* w) {
    return kind.clickAt ? kind.clickAt(w) : Centre(w);
}

const KindAdapter* AdapterOf(Kind kind) {
    static const KindAdapter text{CreateText, WireText, ShowText, ShownText, TextAt};
    static const KindAdapter combo{CreateCombo, WireCombo, ShowCombo,
                                   ShownCombo,  ComboAt,   ComboEntryAt};
    static const KindAdapter list{CreateList, WireList, ShowList, ShownList, nullptr, ListEntryAt};
    static const KindAdapter check{CreateCheck, WireClick<QCheckBox>, ShowCheck,
                                   ShownButton<QCheckBox>, HitAreaAt<QStyle::SE_CheckBoxClickRect>};
    static const KindAdapter option{CreateOption, WireClick<QRadioButton>, ShowOption,
                                    ShownButton<QRadioButton>,
                                    HitAreaAt<QStyle::SE_RadioButtonClickRect>};
    static const KindAdapter command{CreateCommand, WireClick<QPushButton>, ShowCommand,
                                     ShownButton<QPushButton>};
    static const KindAdapter label{CreateLabel, NoWiring, ShowLabel, ShownLabel};
    static const KindAdapter frame{CreateFrame, NoWiring, ShowFrame, ShownFrame};
    static const KindAdapter picture{CreatePicture, NoWiring, ShowPicture};
    static const KindAdapter scroll{CreateScroll, WireScroll, ShowScroll, ShownScroll};
    static const KindAdapter listView{CreateListView, WireListView, ShowListView,
                                      nullptr,        nullptr,      ListViewEntryAt};
    static const KindAdapter tabs{CreateTabs, WireTabs, ShowTabs, nullptr, nullptr, TabAt};
    static const KindAdapter progress{CreateProgress, NoWiring, ShowProgress};
    static const KindAdapter status{CreateStatus, NoWiring, ShowStatus};
    static const KindAdapter figure{CreateFigure, NoWiring, Repaint};
    switch (kind) {
        case Kind::TextBox:
        case Kind::RichTextBox:
            return &text;
        case Kind::ComboBox:
            return &combo;
        case Kind::ListBox:
            return &list;
        case Kind::CheckBox:
            return &check;
        case Kind::OptionButton:
            return &option;
        case Kind::CommandButton:
            return &command;
        case Kind::Label:
            return &label;
        case Kind::Frame:
            return &frame;
        case Kind::PictureBox:
        case Kind::Image:
            return &picture;
        case Kind::ScrollBar:
            return &scroll;
        case Kind::ListView:
            return &listView;
        case Kind::TabStrip:
            return &tabs;
        case Kind::ProgressBar:
            return &progress;
        case Kind::StatusBar:
            return &status;
        case Kind::Line:
        case Kind::Shape:
            return &figure;
        case Kind::Menu:
            break;
    }
    return nullptr;
}

}  // namespace qthost
