// SPDX-License-Identifier: MIT
// The choices a person made in an earlier run: read once at start, and
// written each time a person changes one in the window, never otherwise;
// the file itself at most once a turn of the event loop.
#include "UnitQuorvel.h"

#include "platform/Japanese.h"
#include "platform/Printer.h"

#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTimer>

namespace {

// Where the last PDF was saved: the window's own, not an option of a worksheet.
const QString PdfFolderKey = QStringLiteral("pdfFolder");
// Whether a person widened the settings panel to its further choices.
const QString WidePanelKey = QStringLiteral("widePanel");

} // namespace

void TFormQuorvel::UseSettings(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    // What cannot be read leaves the window as it started.
    if (!m_settings || m_settings->status() != QSettings::NoError)
        return;
    const QString folder = m_settings->value(PdfFolderKey).toString();
    if (QFileInfo(folder).isDir())
        m_lastPdfFolder = folder;
    ShowOptions(ReadSettings(*m_settings, m_model.Options()));
    showPanelWidth(m_settings->value(WidePanelKey).toBool());
    // A face chosen in an earlier run that is no longer installed: the
    // default is used, and the panel says so once.
    const QString face = m_settings->value(Option(EOption::Face).Key).toString();
    if (!face.isEmpty() && japanese::UsableFace(face).isEmpty()) {
        QString note = QStringLiteral("書体「%1」が見つからないため、%2で表示・印刷します。")
                           .arg(face, japanese::OfferedFaces().front().Shown);
        for (const japanese::TFace &offered : japanese::OfferedFaces()) {
            if (offered.Family.compare(face, Qt::CaseInsensitive) == 0)
                note += QStringLiteral("パッケージ %1 を入れると使えます。").arg(offered.Package);
        }
        showNote(note);
    }
}

void TFormQuorvel::remember(const QList<EOption> &ids)
{
    if (!m_settings || ids.isEmpty())
        return;
    WriteSettings(*m_settings, m_model.Options(), ids);
    syncSettingsSoon();
}

void TFormQuorvel::rememberPdfFolder()
{
    if (!m_settings)
        return;
    m_settings->setValue(PdfFolderKey, m_lastPdfFolder);
    syncSettingsSoon();
}

void TFormQuorvel::rememberPanelWidth()
{
    if (!m_settings)
        return;
    m_settings->setValue(WidePanelKey, m_panelWide);
    syncSettingsSoon();
}

void TFormQuorvel::syncSettingsSoon()
{
    // A change of several options, or several changes in one turn, is one
    // write of the file; a settings object left behind writes at its end.
    if (m_syncPending)
        return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_syncPending = false;
        if (m_settings)
            m_settings->sync();
    });
}
