/*
 * Answers dialogs in place of a user. Enter records what a box shows, runs the test's callback,
 * then takes the next queued answer and returns its button id. Answers are used strictly in the
 * order they were queued, and the queue, the record and the callback live in one shared object, so
 * Azzera has to run between tests.
 */
#include "support/crvTestDialoghi.h"
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stopwatch.h>

namespace {
// GTK's folder chooser keeps the chosen folder only when the user accepts it; the
// path the answer gives goes where GetPath reads it.
struct crvPercorsoCartella : wxDirDialogBase {
    // The member is protected in wxDirDialogBase; naming it through a derived struct gives a
    // pointer that works on any such dialog.
    static void Imposta(wxDirDialogBase* dialogo, const wxString& percorso) {
        dialogo->*(&crvPercorsoCartella::m_path) = percorso;
    }
};
} // namespace

namespace {
// Goes down through nested panels, depth first: the first bitmap found counts as the icon, and
// button labels are added in the order met.
void Contenuto(wxWindow* w, crvBoxMostrato& box) {
    for (wxWindow* f : w->GetChildren()) {
        if (auto* b = dynamic_cast<wxStaticBitmap*>(f)) {
            if (!box.icona.IsOk())
                box.icona = b->GetBitmap();
        } else if (auto* p = dynamic_cast<wxButton*>(f)) {
            box.pulsanti.push_back(p->GetLabelText());
        }
        Contenuto(f, box);
    }
}
} // namespace

crvTestDialoghi& crvTestDialoghi::Get() {
    static crvTestDialoghi hook;
    return hook;
}

void crvTestDialoghi::Azzera() {
    m_risposte.clear();
    m_mostrati.clear();
    m_allaComparsa = nullptr;
}

int crvTestDialoghi::Enter(wxDialog* dialog) {
    crvBoxMostrato box;
    if (dialog->GetClassInfo())
        box.classe = dialog->GetClassInfo()->GetClassName();
    box.titolo = dialog->GetTitle();
    if (auto* msg = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        box.testo = msg->GetMessage();
        if (!msg->GetExtendedMessage().empty())
            box.testo += "\n\n" + msg->GetExtendedMessage();
        box.stile = msg->GetMessageDialogStyle();
    } else if (auto* file = dynamic_cast<wxFileDialogBase*>(dialog)) {
        box.testo = file->GetMessage();
        box.stile = file->GetWindowStyle();
    } else if (auto* dir = dynamic_cast<wxDirDialogBase*>(dialog)) {
        box.testo = dir->GetMessage();
        box.stile = dir->GetWindowStyle();
    }
    Contenuto(dialog, box);
    // Recorded before an answer is looked for, so an unexpected box is in the list too.
    m_mostrati.push_back(box);
    // Runs before the queue is checked, so an answer the callback adds can serve this same box.
    if (m_allaComparsa)
        m_allaComparsa(box);

    if (m_risposte.empty()) {
        ADD_FAILURE() << "unexpected box \"" << box.titolo.utf8_str() << "\": "
                      << box.testo.utf8_str();
        // A refusing answer lets the program go on after the failure: No where the style has Yes
        // and No, else Cancel.
        return (box.stile & wxYES_NO) ? wxID_NO : wxID_CANCEL;
    }
    Risposta r = m_risposte.front();
    m_risposte.pop_front();
    if (!r.percorso.empty()) {
        if (auto* file = dynamic_cast<wxFileDialogBase*>(dialog)) {
            file->SetPath(r.percorso);
            // GTK's chooser takes the folder change asynchronously.
            wxStopWatch sw;
            // Yields until the chooser reports the path, for 3 seconds at most; after that the
            // answer is returned anyway.
            while (file->GetPath() != r.percorso && sw.Time() < 3000)
                wxYield();
        }
        else if (auto* dir = dynamic_cast<wxDirDialogBase*>(dialog)) {
            dir->SetPath(r.percorso);
            crvPercorsoCartella::Imposta(dir, r.percorso);
        }
    }
    return r.id;
}
