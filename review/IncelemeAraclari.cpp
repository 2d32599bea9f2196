// The review windows' grids, lines and period pickers.
#include "IncelemeAraclari.h"

#include "DataGrid.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "FilterExpression.h"
#include "PeriodCheck.h"
#include "Veritabani.h"

#include <QDateEdit>
#include <QHeaderView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {

GridColumn paraSutunu(const QString& field, const QString& title)
{
    // Right-aligned and vertically centred; moneyDisplay asks for the amount format.
    GridColumn column(field, title, Qt::AlignRight | Qt::AlignVCenter);
    column.moneyDisplay = true;
    return column;
}

void satirlariGoster(Dataset& satirlar, Dataset& satislar)
{
    // The filter is never switched off: an empty list gets -1, otherwise the current sale's number
    // is taken as text and quoted by filterLiteral.
    satirlar.setFilter(satislar.isEmpty() ? u"[SatisNo]=-1"_s
                                          : u"[SatisNo]="_s + filterLiteral(satislar.text(u"SatisNo"_s)));
    satirlar.setFiltered(true);
}

void gridleriUzat(DataGrid* satislarGrid, DataGrid* satirlarGrid, QWidget* kapat, const QWidget* ustundeki,
                  int altBosluk)
{
    // Never below 150: in a window 200 high with the grid at 84 and a margin of 20, the 96 left is
    // raised to 150.
    const int gridHeight = std::max(150, satislarGrid->parentWidget()->height() - satislarGrid->y() - altBosluk);
    for (DataGrid* grid : {satislarGrid, satirlarGrid})
        if (grid)
            grid->resize(grid->width(), gridHeight);
    // The larger of two tops wins: 20 below the control above, or flush with the grids' foot.
    kapat->move(kapat->x(), std::max(ustundeki->geometry().bottom() + 20, satislarGrid->y() + gridHeight - kapat->height()));
}

void satirGridiyleKapat(DataGrid*& grid, DatasetModel*& model, Veritabani& db)
{
    delete grid;
    grid = nullptr;
    delete model;
    model = nullptr;
    db.filtreleriKapat();
}

QDateEdit* tarihSecici(const QString& name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(u"dd.MM.yyyy"_s);
    picker->setEnabled(false);
    return picker;
}

bool donemKabulEdildi(QDateEdit* tarih1, QDateEdit* tarih2)
{
    // An empty result means the period is accepted.
    const auto refusal = checkPeriod(tarih1->date(), tarih2->date());
    if (!refusal)
        return true;
    showMessage(refusal->message);
    (refusal->focus == PeriodField::Start ? tarih1 : tarih2)->setFocus();
    return false;
}

} // namespace dukkano
