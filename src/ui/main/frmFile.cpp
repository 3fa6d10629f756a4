/*
 * Shows a modal file dialog with a folder tree, a file list, a name box and a file type box. The
 * chosen folder and the current pattern are the shared state: changing either reads the list again
 * through RefreshFiles. PressOk either opens a folder typed as a name or passes the name to
 * FileDialogOk, which decides whether the dialog may close. OK, Close, the window frame and reject
 * all report place, name and folder through StoreOnClosing, which acts once.
 * InstallFileDialogWindow registers the dialog as the presenter and must run before requests can
 * reach it.
 */
#include "ui/main/frmFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "core/Amounts.h"
#include "core/CoreState.h"
#include "core/MessageBox.h"
#include "core/WindowPlacement.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"
#include "ui/QtPlatform.h"
#include "ui/TextBoxes.h"

namespace {
QFont DialogFont()
{
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    return font;
}
} // namespace

// Builds the widgets, connects them, and only then sets place, folder, type and name, so that
// those last steps already run through the connected handlers.
frmFile::frmFile(const FileDialogRequest& request, QWidget* parent) : QDialog(parent), request_(request)
{
    setObjectName(QStringLiteral("frmFile"));
    setWindowTitle(request.Caption.empty() ? QStringLiteral("Files") : ToQt(request.Caption));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setFont(DialogFont());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    // Folder column.
    auto* folderColumn = new QWidget(this);
    auto* folderLayout = new QVBoxLayout(folderColumn);
    folderLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblFolder = new QLabel(QStringLiteral("&Folder:"), folderColumn);
    lblCurrentFolder = new QLabel(folderColumn);
    lblCurrentFolder->setWordWrap(true);
    folders_ = new QFileSystemModel(this);
    // The tree's model holds folders only; the files come from RefreshFiles.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QStringLiteral("/"));
    dirDirectory = new QTreeView(folderColumn);
    dirDirectory->setModel(folders_);
    // Column 0 holds the name; the model's other columns are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column) dirDirectory->hideColumn(column);
    dirDirectory->header()->hide();
    // As the label's buddy, the tree gets the focus when the label's Alt key is pressed.
    lblFolder->setBuddy(dirDirectory);
    folderLayout->addWidget(lblFolder);
    folderLayout->addWidget(lblCurrentFolder);
    folderLayout->addWidget(dirDirectory, 1);

    // File column.
    auto* fileColumn = new QWidget(this);
    auto* fileLayout = new QVBoxLayout(fileColumn);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblFilename = new QLabel(QStringLiteral("File &Name:"), fileColumn);
    // The name box takes a name or path as long as the file system takes; a longer one is
    // refused whole on every road in. A name the dialog puts in itself is never cut.
    txtFileName = new QLineEdit(fileColumn);
    SetTextRule(txtFileName, [](const QString& text) { return PathFitsFileSystem(text.toStdString()); });
    lblFilename->setBuddy(txtFileName);
    filFiles = new QListWidget(fileColumn);
    auto* lblFiletype = new QLabel(QStringLiteral("List Files of &Type"), fileColumn);
    cmbFileTypes = new QComboBox(fileColumn);
    MakeComboBoxEditable(cmbFileTypes);
    lblFiletype->setBuddy(cmbFileTypes);
    fileLayout->addWidget(lblFilename);
    fileLayout->addWidget(txtFileName);
    fileLayout->addWidget(filFiles, 1);
    fileLayout->addWidget(lblFiletype);
    fileLayout->addWidget(cmbFileTypes);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(folderColumn);
    splitter->addWidget(fileColumn);
    // Neither column can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    // Buttons.
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 8, 16, 16);
    grid->addWidget(splitter, 0, 0);
    grid->addLayout(buttons, 0, 1);

    // The file types, main type first.
    for (const std::string& type : request.FileTypes) cmbFileTypes->addItem(ToQt(type));
    // The activated signal comes from the user's choice, not from setCurrentIndex, so
    // ChooseFileType does not set itself off again.
    connect(cmbFileTypes, qOverload<int>(&QComboBox::activated), this, &frmFile::ChooseFileType);
    // The textEdited signal reports typing only. Text the box receives when a type is chosen
    // therefore does not replace the pattern taken from that type.
    connect(cmbFileTypes->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        pattern_ = typed;
        RefreshFiles();
    });
    connect(dirDirectory, &QTreeView::clicked, this, [this](const QModelIndex& index) { SetFolder(folders_->filePath(index)); });
    // The folders load, and are sorted, in the background, each load moving the rows below
    // it: for three seconds after the dialog shows, or until the user presses or turns the
    // wheel in the tree, the tree is brought back to the folder shown ten times a second.
    auto* follow = new QTimer(this);
    // showEvent and eventFilter find the timer by this name.
    follow->setObjectName(QStringLiteral("followFolder"));
    follow->setInterval(100);
    // The count is shared so that it lives on between ticks. At 100 ms each, 30 ticks make the
    // three seconds.
    auto ticks = std::make_shared<int>(0);
    connect(follow, &QTimer::timeout, this, [this, follow, ticks] {
        ShowFolderInTree();
        if (++*ticks >= 30) follow->stop();
    });
    // Mouse presses and wheel turns reach a scrolling view through its viewport, so the filter is
    // set there and not on the tree.
    dirDirectory->viewport()->installEventFilter(this);
    connect(filFiles, &QListWidget::itemClicked, this, &frmFile::PickFile);
    // The item is picked before OK is pressed, so that PressOk finds its exact name on disk.
    connect(filFiles, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        PickFile(item);
        PressOk();
    });
    // The textChanged signal also covers text set by code, so a picked or preset name scrolls the
    // list just as typing does.
    connect(txtFileName, &QLineEdit::textChanged, this, &frmFile::ScrollToTypedName);
    connect(cmdOK, &QPushButton::clicked, this, &frmFile::PressOk);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        ShowHelpTopic(request_.HelpId);
        txtFileName->setFocus();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        Messages.MessageAnswer = AnswerCancel;
        StoreOnClosing();
        done(0);
    });
    filFiles->installEventFilter(this);
    txtFileName->installEventFilter(this);

    // Load: the stored place, else centred; the folder last used.
    resize(480, 300);
    // A stored width of 0 means that no place has been kept. The dialog is then centred at the
    // size it has just been given.
    if (Core.FileDialogWidth != 0)
        PlaceForm(this, PlaceKeep, nullptr, Core.FileDialogLeft, Core.FileDialogTop, Core.FileDialogWidth, Core.FileDialogHeight);
    else {
        double l, t, w, h;
        FormRectInUnits(this, l, t, w, h);
        PlaceForm(this, PlaceCentreScreen, nullptr, 0, 0, w, h);
    }
    const QString start = ToQt(Core.FileDialogFolder);
    // A stored folder that no longer exists is replaced by the home folder.
    SetFolder(QDir(start).exists() ? start : QDir::homePath());
    // SetFolder has already filled the list; this fills it again with the first type's pattern.
    if (cmbFileTypes->count() > 0) ChooseFileType(0);

    // Activation: the preset name.
    txtFileName->setText(ToQt(Core.FileDialogPresetName));
    txtFileName->setFocus();
}

// The folder is handed out with a trailing slash.
std::string frmFile::CurrentFolder() const { return WithTrailingSlash(folder_.toStdString()); }

void frmFile::SetFolder(const QString& folder)
{
    // The member must be set first, because both the tree and the file list read it.
    folder_ = folder;
    lblCurrentFolder->setText(folder);
    ShowFolderInTree();
    RefreshFiles();
}

void frmFile::ShowFolderInTree()
{
    // The tree opens at the folder shown: the folders on its way and the folder itself open,
    // the folder selected and in view.
    const QModelIndex index = folders_->index(folder_);
    // If the model does not know the folder, the tree stays as it is.
    if (!index.isValid()) return;
    // Climbs from the folder to the top: for /home/a it expands a, then home, then the root.
    for (QModelIndex open = index; open.isValid(); open = open.parent()) dirDirectory->expand(open);
    dirDirectory->setCurrentIndex(index);
    dirDirectory->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void frmFile::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The tree is positioned again now that the dialog is being shown, and the timer then repeats
    // this while folders load.
    ShowFolderInTree();
    if (auto* follow = findChild<QTimer*>(QStringLiteral("followFolder"))) follow->start();
}

void frmFile::ChooseFileType(int index)
{
    // An index outside the list changes neither the pattern nor the files.
    if (index < 0 || index >= cmbFileTypes->count()) return;
    cmbFileTypes->setCurrentIndex(index);
    pattern_ = ToQt(PatternOfFileType(cmbFileTypes->itemText(index).toStdString()));
    RefreshFiles();
}

void frmFile::RefreshFiles()
{
    // Clearing destroys the list's items. The picked file outlives this because picked_ holds
    // copies of its names, not a pointer to the item.
    filFiles->clear();
    // Each file shows its name as it reads and keeps its name on disk, byte for byte.
    for (const std::string& name : ListFolderFiles(folder_.toStdString(), pattern_.isEmpty() ? "*.*" : pattern_.toStdString())) {
        auto* item = new QListWidgetItem(ToQt(name), filFiles);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
}

// Reads back the bytes that RefreshFiles stored with the item. The visible text may not turn back
// into the same bytes.
std::string frmFile::NameOnDisk(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

void frmFile::PickFile(QListWidgetItem* item)
{
    txtFileName->setText(item->text());
    // Keeps the visible name beside the name on disk, so PressOk can tell whether the box still
    // shows the picked file.
    picked_ = {item->text(), NameOnDisk(item)};
}

void frmFile::ScrollToTypedName()
{
    // Letter case and surrounding blanks do not count in the comparison.
    const std::string typed = LowerCase(TrimBlanks(txtFileName->text().toStdString()));
    if (typed.empty()) {
        filFiles->scrollToTop();
        return;
    }
    // Brings the first name that begins with the typed text to the top: "ab" finds "About.txt" but
    // not "Cab.txt". Nothing is selected, and without a match the list stays where it is.
    for (int row = 0; row < filFiles->count(); ++row)
        if (LowerCase(TrimBlanks(filFiles->item(row)->text().toStdString())).rfind(typed, 0) == 0) {
            filFiles->scrollToItem(filFiles->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
}

void frmFile::PressOk()
{
    txtFileName->setFocus();
    // A folder typed as the name is opened.
    const std::string folder = FolderNamedByFileDialogName(txtFileName->text().toStdString(), CurrentFolder());
    if (!folder.empty()) {
        // The folder found ends in a slash, which is cut off: "/home/a/" becomes "/home/a". The
        // root is handled apart because cutting its slash would leave nothing.
        SetFolder(folder == "/" ? QStringLiteral("/") : ToQt(folder.substr(0, folder.size() - 1)));
        // The dialog stays open with an empty name box, ready for a file in the new folder.
        txtFileName->clear();
        return;
    }
    // The file picked in the list, while the name box still shows it, is that very file.
    const QString typed = txtFileName->text();
    // Changing the box by even one character makes the typed text count instead of the picked
    // file.
    const std::string name = !picked_.Shown.isEmpty() && typed == picked_.Shown ? picked_.OnDisk : FromQt(typed);
    // Only an accepted name closes the dialog, with result 1, after place and folder have been
    // stored.
    if (FileDialogOk(request_, name, CurrentFolder())) {
        StoreOnClosing();
        done(1);
        return;
    }
    // The dialog stays: activation gives the name box the preset name again.
    txtFileName->setText(ToQt(Core.FileDialogPresetName));
}

bool frmFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filFiles && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With no current item, the key goes on to the normal handling.
        if (key->key() == Qt::Key_Delete && filFiles->currentItem()) {
            // The file is deleted by its name on disk. The name box and the list change only if
            // that succeeded, but the key is consumed either way.
            if (FileDialogDelete(request_, CurrentFolder(), NameOnDisk(filFiles->currentItem()))) {
                txtFileName->clear();
                RefreshFiles();
            }
            return true;
        }
    }
    // This only stops the following timer; the press or wheel turn still reaches the tree.
    if (watched == dirDirectory->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
        if (auto* follow = findChild<QTimer*>(QStringLiteral("followFolder"))) follow->stop();
    if (watched == txtFileName && event->type() == QEvent::FocusIn) txtFileName->selectAll();
    return QDialog::eventFilter(watched, event);
}

void frmFile::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (QWidget* w : {static_cast<QWidget*>(dirDirectory), static_cast<QWidget*>(txtFileName),
                       static_cast<QWidget*>(filFiles), static_cast<QWidget*>(cmbFileTypes)}) {
        // The framed widgets lie inside column widgets, so their corners are converted to the
        // dialog's coordinates before the bevels are drawn on the dialog.
        const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
        DrawFormBevel(painter, false, 2, r.left(), r.width(), r.top(), r.height());
    }
}

void frmFile::StoreOnClosing()
{
    // More than one closing step can arrive here for the same dialog; only the first one reports.
    if (stored_) return;
    stored_ = true;
    double l, t, w, h;
    FormRectInUnits(this, l, t, w, h);
    // Place and size are cut to whole numbers. Name and folder are passed on however the dialog
    // was closed.
    FileDialogClosed(static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(w),
                     static_cast<std::int32_t>(h), txtFileName->text().toStdString(), CurrentFolder());
}

// The answer becomes Cancel only if nothing has been stored yet, so a close event after an
// accepted OK does not overwrite the outcome. QDialog's own handler calls reject for a dialog
// still visible, and the second store then does nothing.
void frmFile::closeEvent(QCloseEvent* event)
{
    // Closed by its frame: like Close.
    if (!stored_) Messages.MessageAnswer = AnswerCancel;
    StoreOnClosing();
    QDialog::closeEvent(event);
}

// QDialog also calls this for the Escape key, so Escape ends like the Close button.
void frmFile::reject()
{
    Messages.MessageAnswer = AnswerCancel;
    StoreOnClosing();
    done(0);
}

void InstallFileDialogWindow()
{
    // The presenter returns nothing: the outcome reaches the program through FileDialogOk,
    // FileDialogClosed and Messages.MessageAnswer. The dialog lives on the stack and is gone when
    // the call ends.
    InstallFileDialogPresenter([](const FileDialogRequest& request) {
        frmFile dialog(request, DialogOwner());
        ExecAfterWriteBeforeWaiting(dialog);
    });
}
