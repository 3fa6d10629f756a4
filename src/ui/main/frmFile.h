// The program's own file dialog window: folder list, drive line, name box, file list, file
// types and OK / Help / Close. What OK checks and does lives in the engine (game/FileDialog).
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

#include "game/FileDialog.h"

class frmFile : public QDialog {
    Q_OBJECT
public:
    explicit frmFile(const FileDialogRequest& request, QWidget* parent = nullptr);

    QTreeView* dirDirectory = nullptr;
    QLineEdit* txtFileName = nullptr;
    QListWidget* filFiles = nullptr;
    QComboBox* cmbFileTypes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblCurrentFolder = nullptr;

    // The folder the file list shows, with a trailing '/'.
    std::string CurrentFolder() const;
    void SetFolder(const QString& folder);
    void ChooseFileType(int index);
    void PressOk();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void RefreshFiles();
    void PickFile(QListWidgetItem* item);
    static std::string NameOnDisk(const QListWidgetItem* item);
    void ShowFolderInTree();
    void ScrollToTypedName();
    void StoreOnClosing();

    FileDialogRequest request_;
    QFileSystemModel* folders_ = nullptr;
    QString folder_;
    QString pattern_;
    bool stored_ = false;
    // The file last picked in the list: its name as the list shows it and on disk.
    struct {
        QString Shown;
        std::string OnDisk;
    } picked_;
};

// Installs the window as the engine's file dialog.
void InstallFileDialogWindow();
