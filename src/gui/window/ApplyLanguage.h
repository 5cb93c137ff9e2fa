#pragma once
// Puts the texts of a language on the windows: every row of the caption table names a window,
// a control inside it (by its object name) and what to set on it.
//
// The walk knows nothing of the windows' classes: a window registers by being passed here,
// and its controls are found by name. A text label (HotspotLabel) takes a caption, any widget
// a hint (tool tip) or a visibility, a FileDialogSetup a title.

#include "core/text/Texts.h"

class QWidget;

struct CaptionForms {
    QWidget* mainWindow = nullptr;
    QWidget* dropDownMenu = nullptr;  // null until the drop-down exists; its rows are skipped
};

// The Polish column for "pl", the English one for "ang"; any other code changes nothing.
void ApplyLanguage(const LanguageCode& language, const CaptionForms& forms);

// Applies one column of the table, the design-time state included.
void ApplyCaptionColumn(CaptionColumn column, const CaptionForms& forms);
