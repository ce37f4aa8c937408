/*
 * Declares a panel tied to one product id from construction on. The constructor loads the
 * product's data, then either Salva or Annulla ends the panel's work by asking the main frame to
 * close it.
 */
#pragma once
#include <wx/panel.h>

class crvDatabase;
class crvFramePrincipale;
class vardoTestoNumericoVirgola;
class wxStaticText;

// Loading and unloading the stock of one product by hand.
class crvPanelCaricoScarico : public wxPanel {
public:
    crvPanelCaricoScarico(crvFramePrincipale* frame, crvDatabase* db, long idProdotto);

    void Salva(wxCommandEvent& event);
    void Annulla(wxCommandEvent& event);

    vardoTestoNumericoVirgola* CampoCarico() const { return m_carico; }
    vardoTestoNumericoVirgola* CampoScarico() const { return m_scarico; }
    wxString TestoQuantita() const;

private:
    void LeggiProdotto();

    crvFramePrincipale* m_framePrincipale;
    crvDatabase* m_db;
    long m_idProdotto;
    // These controls are children of the panel: wxWidgets destroys them with it, so they are not
    // to be deleted here.
    wxStaticText* m_codice = nullptr;
    wxStaticText* m_descrizione = nullptr;
    wxStaticText* m_quantita = nullptr;
    vardoTestoNumericoVirgola* m_carico = nullptr;
    vardoTestoNumericoVirgola* m_scarico = nullptr;

    wxDECLARE_EVENT_TABLE();
};
