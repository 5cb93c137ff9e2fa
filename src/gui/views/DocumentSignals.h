#pragma once
// The open package's notices as Qt signals, so that widgets connect to what changed as they
// connect to anything else. One signal per notice of DocumentListener, sent as the document
// tells it: after the change is complete.

#include <QObject>

#include "core/document/DocumentListener.h"

class PackageDocument;

class DocumentSignals : public QObject, public DocumentListener {
    Q_OBJECT
public:
    // Listens to `document` until destroyed; the document must outlive it.
    DocumentSignals(PackageDocument& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

    const PackageDocument& Document() const { return document_; }

    void PackageReplaced() override { emit packageReplaced(); }
    void PackageInfoChanged() override { emit packageInfoChanged(); }
    void BoardsChanged(BoardRange range) override { emit boardsChanged(range.first, range.last); }
    void SelectionChanged(int previous, int current) override { emit selectionChanged(previous, current); }
    void SelectedBoardsChanged() override { emit selectedBoardsChanged(); }
    void EditedBoardChanged() override { emit editedBoardChanged(); }
    void ModifiedChanged() override { emit modifiedChanged(); }
    void FilePathChanged() override { emit filePathChanged(); }

signals:
    void packageReplaced();
    void packageInfoChanged();
    void boardsChanged(int first, int last);
    void selectionChanged(int previous, int current);
    void selectedBoardsChanged();
    void editedBoardChanged();
    void modifiedChanged();
    void filePathChanged();

private:
    PackageDocument& document_;
};
