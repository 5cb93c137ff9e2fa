/*
 * Walks the caption table row by row, finds each row's window among the given forms and the named
 * control inside it, and sets that row's text or visibility for the chosen column. A row whose
 * window is null or whose control is not found is skipped.
 */
#include "gui/window/ApplyLanguage.h"

#include <QString>
#include <QWidget>

#include "gui/widgets/HotspotLabel.h"
#include "gui/window/FileDialogSetup.h"

namespace {

QWidget* FormOf(CaptionForm form, const CaptionForms& forms)
{
    switch (form) {
    case CaptionForm::MainWindow: return forms.mainWindow;
    case CaptionForm::DropDownMenu: return forms.dropDownMenu;
    }
    // Reached only for a form value outside the enum, and the row is then skipped.
    return nullptr;
}

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

void ApplyEntry(const CaptionEntry& entry, const CaptionValue& value, QWidget& form)
{
    // The table's control names are Latin-1 bytes, matched against the widgets' object names.
    const QString name = QString::fromLatin1(entry.control.data(), static_cast<qsizetype>(entry.control.size()));
    switch (entry.property) {
    case CaptionProperty::Caption:
        // findChild searches all descendants, so a control nested inside panels is still found by
        // its name.
        if (auto* label = form.findChild<HotspotLabel*>(name))
            label->SetCaption(ToQString(value.text));
        break;
    case CaptionProperty::Hint:
        if (auto* widget = form.findChild<QWidget*>(name))
            widget->setToolTip(ToQString(value.text));
        break;
    case CaptionProperty::Visible:
        if (auto* widget = form.findChild<QWidget*>(name))
            widget->setVisible(value.shown);
        break;
    case CaptionProperty::Title:
        if (auto* dialog = form.findChild<FileDialogSetup*>(name))
            dialog->SetTitle(ToQString(value.text));
        break;
    }
}

}  // namespace

void ApplyCaptionColumn(CaptionColumn column, const CaptionForms& forms)
{
    for (const CaptionEntry& entry : CaptionTable())
        if (QWidget* form = FormOf(entry.form, forms))
            ApplyEntry(entry, entry.Value(column), *form);
}

void ApplyLanguage(const LanguageCode& language, const CaptionForms& forms)
{
    if (const std::optional<CaptionColumn> column = CaptionColumnFor(language))
        ApplyCaptionColumn(*column, forms);
}
