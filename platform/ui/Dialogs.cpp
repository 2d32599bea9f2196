// The real message, question and input boxes, and the switch that lets tests replace them.
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace dukkano {
namespace {

// Returns the first visible top-level window with the stays-on-top flag, in the order Qt lists
// top-level widgets, or null.
QWidget* shownOnTopWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return window;
    }
    return nullptr;
}

// The sale window stays on top of everything; a box must come up above it, so it belongs to
// the window the user is working in and stays on top itself while an on-top window shows.
QWidget* boxParent()
{
    QWidget* active = QApplication::activeWindow();
    // With neither an active window nor a visible on-top window the box gets no parent.
    return active ? active : shownOnTopWindow();
}

// A box with no window of ours under it (a second copy of the program saying so) may have
// another copy's sale window above it: it stays on top too.
void keepAboveOnTopWindows(QWidget& box)
{
    // A box is also kept on top whenever it has no parent, since nothing of ours lies under it to
    // stack it.
    if (shownOnTopWindow() || !box.parentWidget())
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

class RealDialogs : public Dialogs {
public:
    void message(const QString& text, const QString& caption) override
    {
        // The box lives on the stack; exec runs it modally and returns once it is closed.
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, boxParent());
        box.button(QMessageBox::Ok)->setText(u"Tamam"_s);
        keepAboveOnTopWindows(box);
        box.exec();
    }

    bool question(const QString& text, const QString& caption, QuestionButtons buttons) override
    {
        const bool yesNo = buttons == QuestionButtons::YesNo;
        // YesNo pairs Yes with No; any other choice pairs Ok with Cancel.
        const auto accept = yesNo ? QMessageBox::Yes : QMessageBox::Ok;
        const auto reject = yesNo ? QMessageBox::No : QMessageBox::Cancel;
        QMessageBox box(QMessageBox::Question, caption, text, accept | reject, boxParent());
        box.button(accept)->setText(yesNo ? u"Evet"_s : u"Tamam"_s);
        box.button(reject)->setText(yesNo ? u"Hayır"_s : u"İptal"_s);
        // Enter takes the accepting button and Escape the rejecting one.
        box.setDefaultButton(accept);
        box.setEscapeButton(reject);
        keepAboveOnTopWindows(box);
        // Closing the box any way other than the accepting button returns false.
        return box.exec() == accept;
    }

    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& initial) override
    {
        QInputDialog box(boxParent());
        box.setInputMode(QInputDialog::TextInput);
        box.setWindowTitle(caption);
        box.setLabelText(prompt);
        box.setTextValue(initial);
        box.setOkButtonText(u"Tamam"_s);
        box.setCancelButtonText(u"İptal"_s);
        keepAboveOnTopWindows(box);
        // A cancel returns no value, so callers can tell it apart from an accepted empty text.
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    std::optional<QString> openFileName(const QString& caption, const QString& start,
                                        const QString& filter) override
    {
        return chooseFile(QFileDialog::AcceptOpen, caption, start, filter);
    }

    std::optional<QString> saveFileName(const QString& caption, const QString& start,
                                        const QString& filter) override
    {
        return chooseFile(QFileDialog::AcceptSave, caption, start, filter);
    }

private:
    static std::optional<QString> chooseFile(QFileDialog::AcceptMode mode, const QString& caption,
                                             const QString& start, const QString& filter)
    {
        QFileDialog box(boxParent(), caption, start, filter);
        box.setAcceptMode(mode);
        // Opening needs an existing file; saving accepts any name.
        box.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Overwrite is not confirmed by the dialog; the caller decides what to do with an existing
        // file.
        box.setOption(QFileDialog::DontConfirmOverwrite);
        box.setLabelText(QFileDialog::LookIn, u"Konum:"_s);
        box.setLabelText(QFileDialog::FileName, u"Dosya adı:"_s);
        box.setLabelText(QFileDialog::FileType, u"Dosya türü:"_s);
        box.setLabelText(QFileDialog::Accept, mode == QFileDialog::AcceptOpen ? u"Aç"_s : u"Kaydet"_s);
        box.setLabelText(QFileDialog::Reject, u"İptal"_s);
        keepAboveOnTopWindows(box);
        // Only the first selected file is returned; a cancel or an empty selection gives no value.
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return std::nullopt;
        return box.selectedFiles().constFirst();
    }
};

// Null means the real boxes are used; the installed object is not owned here and must outlive its
// use.
Dialogs* installed = nullptr;

} // namespace

Dialogs& dialogs()
{
    // The real boxes are made on first use and live until the program ends.
    static RealDialogs real;
    return installed ? *installed : real;
}

void setDialogs(Dialogs* dialogs)
{
    installed = dialogs;
}

// A replacement that does not override file choosing behaves as if the user cancelled.
std::optional<QString> Dialogs::openFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

std::optional<QString> Dialogs::saveFileName(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

void showMessage(const QString& text, const QString& caption)
{
    dialogs().message(text, caption);
}

bool askYesNo(const QString& text, const QString& caption)
{
    return dialogs().question(text, caption, QuestionButtons::YesNo);
}

} // namespace dukkano
