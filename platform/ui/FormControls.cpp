/*
 * Creates the controls and layouts that windows share, each tagged with an object name to be found
 * by. appendFromEdits copies each edit's text into one new row and posts it. requiredFieldsFilled
 * stops at the first empty edit. FormColumns places a caption and its field at fixed pixels.
 * layOutListWindow builds a grid of search row, list and button row, owned by the window.
 */
#include "FormControls.h"

#include "Dataset.h"
#include "Dialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace dukkano {

QLineEdit* newLineEdit(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QPushButton* newButton(QWidget* parent, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Auto-default lets Enter press the button while it has the focus.
    button->setAutoDefault(true);
    return button;
}

QPixmap paintedPicture(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(width, height);
    // A new pixmap's contents are undefined, so it is cleared first and every pixel `draw` leaves
    // alone stays see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

void appendFromEdits(Dataset& table, const QList<FieldEdit>& fields)
{
    RowGuard row(table);
    table.append();
    for (const FieldEdit& field : fields)
        table.setValue(field.field, field.edit->text());
    // Reached only when no setValue threw, so the row is posted once every field holds its edit's
    // text.
    row.post();
}

bool requiredFieldsFilled(std::initializer_list<RequiredField> fields)
{
    for (const RequiredField& field : fields) {
        // Only a truly empty text fails here; a text of spaces passes.
        if (field.edit->text().isEmpty()) {
            showMessage(field.message);
            field.edit->setFocus();
            return false;
        }
    }
    return true;
}

void FormColumns::place(QLabel* caption, QWidget* field, int y, int fieldWidth, int height) const
{
    caption->setGeometry(labelX, y, labelWidth, height);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setGeometry(fieldX, y, fieldWidth, height);
}

void layOutListWindow(QWidget* window, QLabel* caption, QLineEdit* search, QWidget* list, QPushButton* left,
                      std::initializer_list<QPushButton*> right, int listWidth)
{
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(caption);
    searchRow->addWidget(search);
    searchRow->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(left);
    buttons->addStretch(1);
    for (QPushButton* button : right)
        buttons->addWidget(button);

    auto* whole = new QGridLayout(window);
    whole->setContentsMargins(30, 20, 30, 20);
    whole->addLayout(searchRow, 0, 0);
    whole->addWidget(list, 1, 0);
    whole->addLayout(buttons, 2, 0);
    // Column 1 holds no widget; its stretch takes the spare width so column 0 stays at its
    // minimum, while row 1's stretch gives the list the spare height.
    whole->setColumnMinimumWidth(0, listWidth);
    whole->setColumnStretch(1, 1);
    whole->setRowStretch(1, 1);
}

} // namespace dukkano
