// Controls that every window makes alike, each with the object name that tests and the
// window's own code find it by, and the layout the list windows share.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPainter;
class QPixmap;
class QPushButton;
class QWidget;

namespace dukkano {

class Dataset;

QLineEdit* newLineEdit(QWidget* parent, const QString& name);

// A button that Enter presses while it has the focus.
QPushButton* newButton(QWidget* parent, const QString& text, const QString& name);

// A window's small picture, drawn by `draw` with smooth edges on a transparent ground.
QPixmap paintedPicture(int width, int height, const std::function<void(QPainter&)>& draw);

// A field of a table and the edit its value is typed in.
struct FieldEdit {
    QString field;
    QLineEdit* edit;
};

// Appends a row to `table` with each field set to its edit's text, in order, and posts it; a
// text the table refuses throws its error and leaves no row behind.
void appendFromEdits(Dataset& table, const QList<FieldEdit>& fields);

// A field that must not be left empty, and the message that asks for it.
struct RequiredField {
    QLineEdit* edit;
    QString message;
};

// Asks for the first field without any text, in order, and gives it the focus; true when every
// field has some. Blanks count as text: a name may be a space.
bool requiredFieldsFilled(std::initializer_list<RequiredField> fields);

// An entry window's columns as designed for a screen 1152 pixels wide: each caption
// right-aligned in `labelWidth` pixels from `labelX`, its field from `fieldX`.
struct FormColumns {
    static constexpr int rowHeight = 26;

    int labelX;
    int labelWidth;
    int fieldX;

    // A caption and its field on the row at `y`.
    void place(QLabel* caption, QWidget* field, int y, int fieldWidth, int height = rowHeight) const;
};

// A list window: the search field with its caption above the list, below it `left` at the left
// and `right` at the right; the list at least `listWidth` pixels wide, taking the height.
void layOutListWindow(QWidget* window, QLabel* caption, QLineEdit* search, QWidget* list, QPushButton* left,
                      std::initializer_list<QPushButton*> right, int listWidth);

} // namespace dukkano
