#include "Grid.h"

#include <QHeaderView>

namespace vcl {

TStringGrid::TStringGrid(QWidget* parent) : Control<QTableView>(parent)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    // Tab leaves the table, as it leaves every other control: a keyboard
    // player would otherwise have to step through every cell to get past it.
    // The arrow keys still move from cell to cell.
    setTabKeyNavigation(false);
    // Rows of one height let the view place thousands of them without
    // measuring each.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

bool TStringGrid::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    if (key == u"DefaultRowHeight") {
        verticalHeader()->setDefaultSectionSize(value.toInt());
        return true;
    }
    return Control<QTableView>::setLayoutProperty(key, value, handlers);
}

void TStringGrid::setTable(const QStringList& titles, int rows, Cell cell)
{
    m_model.reset(titles, rows, std::move(cell));
    // The first column names the rows: it takes what its words need.
    if (!titles.isEmpty())
        horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

int TStringGrid::rowCount() const
{
    return m_model.rows;
}

int TStringGrid::columnCount() const
{
    return int(m_model.titles.size());
}

QString TStringGrid::cell(int row, int column) const
{
    return m_model.data(m_model.index(row, column), Qt::DisplayRole).toString();
}

QVariant TStringGrid::Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !cell)
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TStringGrid::Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles[section];
    // The rows are named by their first column, which the player sees; the
    // row headers, hidden, carry the same names to a screen reader, which
    // would otherwise read a row's numbers without saying whose they are.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < rows && cell)
        return cell(section, 0);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TStringGrid::Model::reset(const QStringList& t, int r, Cell c)
{
    beginResetModel();
    titles = t;
    rows = r;
    cell = std::move(c);
    endResetModel();
}

}  // namespace vcl
