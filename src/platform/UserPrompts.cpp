#include "platform/UserPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

#include "platform/Bitmap.h"

namespace tholex {

namespace {

// "npm|*.npm|all|*.*": pairs of a description and a pattern (patterns
// separated by ';'), as Qt's "npm (*.npm);;all (*.*)". A text without a bar is
// taken as a Qt filter already.
QString QtFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.trimmed());
    }
    return filters.join(QStringLiteral(";;"));
}

QString& BoxTitle() {
    static QString title;
    return title;
}

void Prepare(QFileDialog& dialog, const FileDialogSpec& spec) {
    dialog.setNameFilter(QtFilter(spec.filter));
    if (!spec.defaultExtension.isEmpty()) dialog.setDefaultSuffix(spec.defaultExtension);
    if (!spec.folder.isEmpty()) dialog.setDirectory(spec.folder);
    if (!spec.fileName.isEmpty()) dialog.selectFile(spec.fileName);
}

QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

}  // namespace

void SetMessageBoxTitle(const QString& title) {
    BoxTitle() = title;
}

void DesktopPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, BoxTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

Answer DesktopPrompts::Confirm(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, BoxTitle(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;  // Cancel, Escape and the title bar's close
    }
}

Answer DesktopPrompts::Ask(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, BoxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString DesktopPrompts::OpenFileName(QWidget* parent, const FileDialogSpec& spec) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Prepare(dialog, spec);
    return Chosen(dialog);
}

QString DesktopPrompts::SaveFileName(QWidget* parent, const FileDialogSpec& spec) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The commands ask about replacing a file themselves, once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    Prepare(dialog, spec);
    return Chosen(dialog);
}

QString DesktopPrompts::OpenPictureName(QWidget* parent, const QString& folder) {
    // Qt's own dialog, so that a preview can sit beside the file list.
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The play folder's pictures are links to the shipped ones: the path
    // chosen is the play folder's, as the person sees it, never the
    // shipment's behind the link.
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QCoreApplication::translate("tholex::UserPrompts", "Bitmaps") +
             QStringLiteral(" (*.bmp *.BMP)"),
         QCoreApplication::translate("tholex::UserPrompts", "All files") + QStringLiteral(" (*)")});
    if (!folder.isEmpty()) dialog.setDirectory(folder);

    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    }
    QObject::connect(
        &dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
            // The preview shows the picture as the board would draw it.
            const std::optional<QImage> image = LoadTransparentBitmap(path);
            if (!image) {
                preview->setPixmap({});
                preview->setText(QCoreApplication::translate("tholex::UserPrompts", "no preview"));
                return;
            }
            QPixmap pixmap = QPixmap::fromImage(*image);
            if (pixmap.width() > preview->width() || pixmap.height() > preview->height()) {
                pixmap =
                    pixmap.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            preview->setPixmap(pixmap);
        });
    return Chosen(dialog);
}

}  // namespace tholex
