#include "app/crvFramePrincipale.h"
#include "app/crvPanelPrincipale.h"
#include "common/crvColori.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/vardoTestoData.h"
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

crvFramePrincipale::crvFramePrincipale()
    : wxFrame(nullptr, wxID_ANY, "wxCorvane - 1.0", wxDefaultPosition, wxSize(700, 550),
              wxDEFAULT_FRAME_STYLE) {
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    m_modificato = false;

    wxMenu* menuFile = new wxMenu();
    menuFile->Append(ID_MENU_AGGIORNAMENTO, "&Aggiornamento...", wxEmptyString, wxITEM_NORMAL);
    menuFile->Append(ID_MENU_ESCI, "&Esci", wxEmptyString, wxITEM_NORMAL);
    wxMenuBar* barra = new wxMenuBar();
    barra->Append(menuFile, "&File");
    barra->SetBackgroundColour(crvColoreSfondo());
    SetMenuBar(barra);
    Bind(wxEVT_MENU, &crvFramePrincipale::AvviaAggiornamento, this, ID_MENU_AGGIORNAMENTO);
    Bind(wxEVT_MENU, &crvFramePrincipale::Esci, this, ID_MENU_ESCI);
    Bind(wxEVT_MENU, &crvFramePrincipale::ImportaClienti, this, ID_MENU_IMPORTA_CLIENTI);
    Bind(wxEVT_MENU, &crvFramePrincipale::MenuVuoto3, this, ID_MENU_VUOTO3);
    Bind(wxEVT_MENU, &crvFramePrincipale::MenuVuoto4, this, ID_MENU_VUOTO4);
    Bind(wxEVT_MENU, &crvFramePrincipale::AzzeraQuantitaMagazzino, this, ID_MENU_AZZERA_MAGAZZINO);
    Bind(wxEVT_CLOSE_WINDOW, &crvFramePrincipale::ConfermaChiusura, this);

    m_panelPrincipale = new crvPanelPrincipale(this);
    m_sizer->Add(m_panelPrincipale, 1, wxEXPAND, 0);
    m_pila.push_back({m_panelPrincipale, &m_panelPrincipale});
    SetSizer(m_sizer);
    SetAutoLayout(true);
    // The smallest window the panels are laid out for: below it a side column would be
    // shorter than its own scroll bar.
    SetMinClientSize(wxSize(640, 400));

    m_testoDataConversione = new vardoTestoData(this, wxID_ANY, wxEmptyString);
    m_testoDataConversione->Hide();
    m_testoDataConversione->Disable();
#ifdef __WXGTK__
    // Shown at once, not once the window manager has told the frame's borders: the
    // toolkit's wait shows the window laid out 2 pixels wide, narrower than the menu bar,
    // and GTK complains at every start under a window manager. The window is maximised
    // anyway, so the borders known late change nothing.
    m_deferShow = false;
#endif
}

crvFramePrincipale::~crvFramePrincipale() {
    // The connection closes first; the panels still alive are destroyed next, while
    // this object is whole and the configuration exists, so their destructors can store
    // their column widths. The closed connection object outlives them: a destructor
    // that still reaches it gets an error, not freed memory.
    if (m_db)
        m_db->Chiudi();
    wxWindowList figli = GetChildren();
    for (wxWindow* figlio : figli)
        if (figlio != GetMenuBar())
            delete figlio;
    m_pila.clear();
    m_panelPrincipale = nullptr;
    delete m_db;
    m_db = nullptr;
}

void crvFramePrincipale::AdattaAlloSchermo() {
    int n = wxDisplay::GetFromWindow(this);
    wxDisplay schermo(n == wxNOT_FOUND ? 0u : unsigned(n));
    const wxRect area = schermo.GetClientArea();
    if (!area.IsEmpty())
        SetSize(area);
    // A desktop without a window manager keeps the size set above.
    Maximize(true);
}

bool crvFramePrincipale::ApriDatabase(const wxString& path, bool creaSeManca) {
    if (!m_db)
        m_db = new crvDatabase();
    crvAperturaDb apertura(*m_db);
    if (apertura.Apri(path, creaSeManca, m_versioneDb))
        return true;
    m_versioneDb.clear();
    return false;
}

void crvFramePrincipale::Esci(wxCommandEvent& event) {
    Close(false);
}

void crvFramePrincipale::ConfermaChiusura(wxCloseEvent& event) {
    if (m_modificato &&
        !crvDomandaSiNo::Si("Sono state effettuare modifiche, annullare le modifiche ed uscire?",
                            "Richiesta conferma")) {
        // Also a forced close stays open on No: the unsaved work is the user's call.
        if (event.CanVeto())
            event.Veto();
        return;
    }
    event.Skip();
}
