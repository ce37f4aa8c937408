#pragma once
#include <wx/dialog.h>

class crvFramePrincipale;
class wxTextCtrl;

// "Seriali": the first and last serial of one range. Typing marks the main window's
// unsaved changes; leaving through either button puts the mark back as it was.
class crvDialogSeriali : public wxDialog {
public:
    enum { ID_PRIMO = 0, ID_ULTIMO = 1, ID_OK = 2, ID_ANNULLA = 3 };
    // The fields' limit, the width of the stored columns.
    static constexpr int LUNGHEZZA_MASSIMA = 20;

    crvDialogSeriali(crvFramePrincipale* frame, const wxString& primoSeriale,
                     const wxString& ultimoSeriale);

    wxString GetPrimoSeriale() const;
    wxString GetUltimoSeriale() const;
    bool IsConfermato() const { return m_confermato; }

    wxTextCtrl* CampoPrimo() const { return m_primoSeriale; }
    wxTextCtrl* CampoUltimo() const { return m_ultimoSeriale; }

private:
    void OnTesto(wxCommandEvent&);
    void OnOk(wxCommandEvent&);
    void OnAnnulla(wxCommandEvent&);
    void Termina(int codice);

    crvFramePrincipale* m_framePrincipale;
    bool m_modificatoIniziale;
    wxTextCtrl* m_primoSeriale = nullptr;
    wxTextCtrl* m_ultimoSeriale = nullptr;
    bool m_confermato = false;

    wxDECLARE_EVENT_TABLE();
};
