#pragma once
#include <wx/bitmap.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <deque>
#include <functional>
#include <vector>

// Records every modal box the program shows and answers it from a queue the test
// fills. A box with no answer queued fails the running test (and is answered with
// Cancel/No so the program goes on).
struct crvBoxMostrato {
    wxString titolo;
    wxString testo;
    long stile = 0; // wxYES_NO, wxOK, wxICON_* ...
    wxString classe;  // toolkit class of the dialog
    // What a box the program lays out itself holds: its picture (none: not ok) and its
    // buttons' texts, in the order they were made.
    wxBitmap icona;
    std::vector<wxString> pulsanti;
};

class crvTestDialoghi : public wxModalDialogHook {
public:
    static crvTestDialoghi& Get();

    // Answers for the next boxes, in order: wxID_YES, wxID_NO, wxID_OK, wxID_CANCEL.
    void Rispondi(int risposta) { m_risposte.push_back({risposta, wxString()}); }
    // Answers the next file or directory dialog with OK and this path.
    void RispondiPercorso(const wxString& percorso) { m_risposte.push_back({wxID_OK, percorso}); }
    // Answers the next file or directory dialog with Cancel.
    void AnnullaPercorso() { m_risposte.push_back({wxID_CANCEL, wxString()}); }

    const std::vector<crvBoxMostrato>& Mostrati() const { return m_mostrati; }
    size_t Numero() const { return m_mostrati.size(); }
    const crvBoxMostrato& Ultimo() const { return m_mostrati.back(); }
    size_t RisposteRimaste() const { return m_risposte.size(); }
    // Runs `osserva` at the moment each box appears, before it is answered: what the
    // program has done by then (the file as another program sees it, say). Azzera
    // drops it.
    void AllaComparsa(std::function<void(const crvBoxMostrato&)> osserva) {
        m_allaComparsa = std::move(osserva);
    }
    void Azzera();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override {}

private:
    struct Risposta {
        int id;
        wxString percorso;
    };
    std::deque<Risposta> m_risposte;
    std::vector<crvBoxMostrato> m_mostrati;
    std::function<void(const crvBoxMostrato&)> m_allaComparsa;
};
