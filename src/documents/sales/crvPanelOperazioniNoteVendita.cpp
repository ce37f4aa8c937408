#include "documents/sales/crvPanelOperazioniNoteVendita.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/vardoTestoNumericoIntero.h"
#include "controls/vardoTestoNumericoVirgola.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvNumerazione.h"
#include "documents/sales/crvPrintoutNotaVendita.h"
#include "documents/sales/crvSalvataggioNotaVendita.h"
#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
enum {
    ID_SPESE = 0,
    ID_DATA = 1,
    ID_OK = 2,
    ID_ANNULLA = 3,
    ID_STAMPA = 4,
    ID_SCELTA_CLIENTE = 5,
    ID_NUOVA_RIGA = 6,
    ID_MODIFICA_RIGA = 7,
    ID_ELIMINA_RIGA = 8,
};
const char* CHIAVE_RIGHE = "operazioni_note_vendita";
const int COLONNE = 7;

wxStaticText* Grassetto(wxWindow* genitore, const wxString& testo, int punti = 0) {
    wxStaticText* t = new wxStaticText(genitore, wxID_ANY, testo);
    wxFont f = t->GetFont();
    f.SetWeight(wxFONTWEIGHT_BOLD);
    if (punti > 0)
        f.SetPointSize(punti);
    t->SetFont(f);
    return t;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(crvPanelOperazioniNoteVendita, wxPanel)
    EVT_TEXT(ID_SPESE, crvPanelOperazioniNoteVendita::AggiornaTotaliDaSpese)
    EVT_TEXT(ID_DATA, crvPanelOperazioniNoteVendita::ControllaData)
    EVT_BUTTON(ID_OK, crvPanelOperazioniNoteVendita::SalvaDocumento)
    EVT_BUTTON(ID_ANNULLA, crvPanelOperazioniNoteVendita::Chiudi)
    EVT_BUTTON(ID_STAMPA, crvPanelOperazioniNoteVendita::StampaDaPulsante)
    EVT_BUTTON(ID_SCELTA_CLIENTE, crvPanelOperazioniNoteVendita::ScegliCliente)
    EVT_BUTTON(ID_NUOVA_RIGA, crvPanelOperazioniNoteVendita::AggiungiRiga)
    EVT_BUTTON(ID_MODIFICA_RIGA, crvPanelOperazioniNoteVendita::ModificaRiga)
    EVT_BUTTON(ID_ELIMINA_RIGA, crvPanelOperazioniNoteVendita::EliminaRiga)
wxEND_EVENT_TABLE()
    // clang-format on

    crvPanelOperazioniNoteVendita::crvPanelOperazioniNoteVendita(
        crvFramePrincipale* frame, int modo, crvDatabase* db, const wxString& id,
        bool clienteModificabile, const wxString& codiceCliente, const wxString& nomeCliente)
    : wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER),
      m_frame(frame), m_db(db), m_id(id), m_modo(modo) {
    SetBackgroundColour(crvColoreSfondo());
    Costruisci(clienteModificabile);

    switch (modo) {
    case MODO_NUOVO:
        m_titolo->SetLabel("Nuova nota di vendita");
        break;
    case MODO_MODIFICA:
        m_titolo->SetLabel("Modifica nota di vendita");
        break;
    case MODO_VISUALIZZA:
        m_titolo->SetLabel("Visualizza nota di vendita");
        break;
    default:
        wxMessageBox("ERRORE INTERNO\ncrvPanelOperazioniNoteVendita e' stato chiamato con "
                     "parametri inesistenti.\nContattare il fornitore per risolvere il problema",
                     "Errore interno", wxOK | wxICON_EXCLAMATION);
        // Nothing can be saved from a panel in a mode it does not know.
        m_pulsanteOK->Disable();
        break;
    }

    if (modo == MODO_NUOVO) {
        m_testoAnno->SetValue(wxString::Format("%ld", crvNumerazione::AnnoCorrente()));
        ProponiNumero();
        m_testoData->SetValue(wxDateTime::Now().Format("%d/%m/%Y"));
        m_testoSpeseSpedizione->SetValue("0.00");
        bool preimpostato = !codiceCliente.empty();
        m_etichettaCodiceCliente->SetLabel(preimpostato ? codiceCliente : wxString("-1"));
        m_etichettaNomeCliente->SetLabel(preimpostato ? nomeCliente
                                                      : wxString("Cliente ancora non selezionato"));
    } else if (modo == MODO_MODIFICA || modo == MODO_VISUALIZZA) {
        CaricaTestata();
        CaricaRighe();
    }
    AggiornaGrigliaRighe();
    CalcolaTotali();

    if (modo == MODO_VISUALIZZA) {
        for (wxTextCtrl* t : {m_testoNumero, m_testoAnno, static_cast<wxTextCtrl*>(m_testoData),
                              m_testoAggiuntivo, m_testoSpeseSpedizione, m_testoModalitaPagamento})
            t->SetEditable(false);
        for (wxWindow* w : {m_pulsanteSceltaCliente, m_pulsanteNuovaRiga, m_pulsanteModificaRiga,
                            m_pulsanteEliminaRiga})
            w->Disable();
    }
    Layout();
}

crvPanelOperazioniNoteVendita::~crvPanelOperazioniNoteVendita() {
    crvLarghezzeColonne::Salva(*m_griglia, CHIAVE_RIGHE);
}

void crvPanelOperazioniNoteVendita::Costruisci(bool clienteModificabile) {
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    auto Didascalia = [this](const wxString& t) { return new wxStaticText(this, wxID_ANY, t); };
    auto Campo = [](wxTextCtrl* c, unsigned long lunghezza) {
        c->SetBackgroundColour(crvColoreCampi());
        c->SetMaxLength(lunghezza);
        return c;
    };
    auto Riga = [](std::initializer_list<wxWindow*> finestre) {
        wxBoxSizer* r = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* w : finestre)
            r->Add(w, 0, wxALL, 2);
        return r;
    };

    m_titolo = Grassetto(this, "Operazioni note vendita", 30);
    m_titolo->SetWindowStyle(wxALIGN_CENTRE_HORIZONTAL);
    s->Add(m_titolo, 0, wxEXPAND | wxALL, 7);

    m_testoNumero = Campo(new vardoTestoNumericoIntero(this, wxID_ANY, ""), 10);
    m_testoAnno = Campo(new vardoTestoNumericoIntero(this, wxID_ANY, ""), 4);
    s->Add(Riga({Didascalia("Nota numero"), m_testoNumero, Didascalia("/"), m_testoAnno}), 0, wxALL,
           2);

    m_etichettaCodiceCliente = Grassetto(this, "");
    m_pulsanteSceltaCliente = CreaPulsanteImmagine(this, ID_SCELTA_CLIENTE, 23);
    if (!clienteModificabile)
        m_pulsanteSceltaCliente->Disable();
    s->Add(Riga({Didascalia("Cod. cliente"), m_etichettaCodiceCliente, m_pulsanteSceltaCliente}), 0,
           wxALL, 2);
    m_etichettaNomeCliente = Grassetto(this, "");
    s->Add(Riga({Didascalia("Rag. sociale / Nome"), m_etichettaNomeCliente}), 0, wxALL, 2);

    m_testoData = static_cast<vardoTestoData*>(Campo(new vardoTestoData(this, ID_DATA, ""), 10));
    s->Add(Riga({Didascalia("Data"), m_testoData}), 0, wxALL, 2);

    m_griglia = new vardoGrigliaSelezione(this, wxID_ANY);
    m_griglia->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_griglia->SetLabelBackgroundColour(crvColoreSfondo());
    m_griglia->SetLabelTextColour(*wxBLACK);
    m_griglia->CreateGrid(0, COLONNE, wxGrid::wxGridSelectCells);
    const char* etichette[COLONNE] = {"Codice", "Descrizione",   "Quantita'",     "Prezzo unitario",
                                      "Totale", "Primo seriale", "Ultimo seriale"};
    for (int c = 0; c < COLONNE; ++c)
        m_griglia->SetColLabelValue(c, etichette[c]);
    for (int c = 2; c <= 4; ++c)
        m_griglia->SetColFormatFloat(c, -1, 2);
    crvLarghezzeColonne::Applica(*m_griglia, CHIAVE_RIGHE);

    m_pulsanteNuovaRiga = CreaPulsanteImmagine(this, ID_NUOVA_RIGA, 24);
    m_pulsanteModificaRiga = CreaPulsanteImmagine(this, ID_MODIFICA_RIGA, 25);
    m_pulsanteEliminaRiga = CreaPulsanteImmagine(this, ID_ELIMINA_RIGA, 26);
    wxBoxSizer* pulsantiRighe = new wxBoxSizer(wxVERTICAL);
    for (wxWindow* w : {m_pulsanteNuovaRiga, m_pulsanteModificaRiga, m_pulsanteEliminaRiga})
        pulsantiRighe->Add(w, 0, wxEXPAND | wxALL, 7);
    wxBoxSizer* righe = new wxBoxSizer(wxHORIZONTAL);
    righe->Add(m_griglia, 1, wxEXPAND | wxALL, 2);
    righe->Add(pulsantiRighe, 0, wxALL, 2);
    s->Add(righe, 1, wxEXPAND | wxALL, 2);

    m_testoAggiuntivo = Campo(new wxTextCtrl(this, wxID_ANY, ""), 200);
    s->Add(Riga({Didascalia("Testo aggiuntivo"), m_testoAggiuntivo}), 0, wxALL, 2);

    m_testoSpeseSpedizione = Campo(new vardoTestoNumericoVirgola(this, ID_SPESE, ""), 10);
    m_etichettaTotale = new wxStaticText(this, wxID_ANY, "0.00");
    wxGridSizer* totali = new wxGridSizer(2, 5, 5);
    totali->Add(Didascalia("Spese di spedizione"));
    totali->Add(m_testoSpeseSpedizione);
    totali->Add(Didascalia("Totale IVA esclusa"));
    totali->Add(m_etichettaTotale);
    s->Add(totali, 0, wxALL, 2);

    m_testoModalitaPagamento = Campo(new wxTextCtrl(this, wxID_ANY, ""), 200);
    s->Add(Riga({Didascalia("Modalita' pagamento"), m_testoModalitaPagamento}), 0, wxALL, 2);

    m_pulsanteStampa = CreaPulsanteImmagine(this, ID_STAMPA, 22);
    m_pulsanteOK = CreaPulsanteImmagine(this, ID_OK, 7);
    m_pulsanteAnnulla = CreaPulsanteImmagine(this, ID_ANNULLA, 8);
    wxBoxSizer* pulsanti = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* w : {m_pulsanteStampa, m_pulsanteOK, m_pulsanteAnnulla}) {
        pulsanti->AddStretchSpacer(1);
        pulsanti->Add(w, 0, wxALL, 2);
    }
    pulsanti->AddStretchSpacer(1);
    s->Add(pulsanti, 0, wxEXPAND | wxALL, 2);
    SetSizer(s);
}

void crvPanelOperazioniNoteVendita::ProponiNumero() {
    long numero = 0;
    if (crvNumerazione("note_vendita").Proponi(*m_db, crvNumerazione::AnnoCorrente(), numero)) {
        m_numeroProposto = wxString::Format("%ld", numero);
        m_testoNumero->SetValue(m_numeroProposto);
    } else {
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prossimo numero nota: ",
                                       m_db->UltimoErrore());
    }
}

void crvPanelOperazioniNoteVendita::CaricaTestata() {
    const wxString sql =
        "SELECT note_vendita.numero,note_vendita.anno,note_vendita.id_cliente,"
        "clienti.ragione_sociale,note_vendita.data,note_vendita.testo_aggiuntivo,"
        "note_vendita.spese_spedizione,note_vendita.modalita_pagamento FROM note_vendita,clienti "
        "WHERE (note_vendita.id = ?) AND (note_vendita.id_cliente = clienti.id);";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_id)}, [this](const crvRigaDb& r) {
        m_testoNumero->SetValue(r.Testo(0));
        m_numeroCaricato = r.Testo(0);
        m_testoAnno->SetValue(r.Testo(1));
        m_annoCaricato = r.Testo(1);
        m_etichettaCodiceCliente->SetLabel(r.Testo(2));
        m_etichettaNomeCliente->SetLabel(r.Testo(3));
        m_testoData->SetValue(r.Testo(4));
        m_testoAggiuntivo->SetValue(r.Testo(5));
        m_testoSpeseSpedizione->SetValue(r.Testo(6));
        m_testoModalitaPagamento->SetValue(r.Testo(7));
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella note_vendita: ",
                                       m_db->UltimoErrore());
}

void crvPanelOperazioniNoteVendita::CaricaRighe() {
    const wxString sql = "SELECT id,id_nota,codice,descrizione,quantita,prezzo_unitario,"
                         "seriale_inizio,seriale_fine FROM righe_note_vendita WHERE "
                         "(righe_note_vendita.id_nota = ?) ORDER BY id;";
    bool ok = m_db->Esegui(sql, {crvNumeri::LeggiIntero(m_id)}, [this](const crvRigaDb& r) {
        RigaNotaVendita riga;
        riga.id = r.Testo(0);
        riga.codice = r.Testo(2);
        riga.descrizione = r.Testo(3);
        riga.quantita = r.Testo(4);
        riga.prezzo_unitario = r.Testo(5);
        riga.seriale_inizio = r.Testo(6);
        riga.seriale_fine = r.Testo(7);
        riga.stato = RIGA_INVARIATA;
        riga.totale = crvNumeri::FormattaG(crvNumeri::LeggiReale(riga.quantita) *
                                           crvNumeri::LeggiReale(riga.prezzo_unitario));
        m_righe.Add(riga);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb(
            "Errore durante la lettura della tabella righe_note_vendita: ", m_db->UltimoErrore());
}

void crvPanelOperazioniNoteVendita::AggiornaGrigliaRighe() {
    if (m_griglia->GetNumberRows() > 0)
        m_griglia->DeleteRows(0, m_griglia->GetNumberRows());
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        const RigaNotaVendita& r = m_righe[i];
        m_griglia->AppendRows(1);
        int g = static_cast<int>(i);
        m_griglia->SetCellValue(g, 0, r.codice);
        m_griglia->SetCellValue(g, 1, r.descrizione);
        m_griglia->SetCellValue(g, 2, r.quantita);
        m_griglia->SetCellValue(g, 3,
                                crvNumeri::Formatta2f(crvNumeri::LeggiReale(r.prezzo_unitario)));
        m_griglia->SetCellValue(g, 4, crvNumeri::Formatta2f(crvNumeri::LeggiReale(r.totale)));
        m_griglia->SetCellValue(g, 5, r.seriale_inizio);
        m_griglia->SetCellValue(g, 6, r.seriale_fine);
    }
    bool righe = !m_righe.IsEmpty() && m_modo != MODO_VISUALIZZA;
    m_pulsanteModificaRiga->Enable(righe);
    m_pulsanteEliminaRiga->Enable(righe);
}

void crvPanelOperazioniNoteVendita::CalcolaTotali() {
    m_totaleRighe = 0;
    for (const RigaNotaVendita& r : m_righe.Righe())
        m_totaleRighe += crvNumeri::LeggiReale(r.totale);
    double spese = crvNumeri::LeggiReale(m_testoSpeseSpedizione->GetValue());
    m_etichettaTotale->SetLabel(crvNumeri::Formatta2f(m_totaleRighe + spese));
}

void crvPanelOperazioniNoteVendita::ImpostaCliente(const wxString& codice,
                                                   const wxString& ragioneSociale) {
    m_etichettaCodiceCliente->SetLabel(codice);
    m_etichettaNomeCliente->SetLabel(ragioneSociale);
}

void crvPanelOperazioniNoteVendita::InserisciRiga(const RigaNotaVendita& riga) {
    m_righe.Add(riga);
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::SostituisciRiga(size_t indice, const RigaNotaVendita& riga) {
    m_righe.Sostituisci(indice, riga);
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::AggiornaTotaliDaSpese(wxCommandEvent&) {
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::ControllaData(wxCommandEvent&) {
    m_testoData->ControllaDigitazione();
}

void crvPanelOperazioniNoteVendita::AggiungiRiga(wxCommandEvent&) {}

void crvPanelOperazioniNoteVendita::ModificaRiga(wxCommandEvent&) {}

void crvPanelOperazioniNoteVendita::EliminaRiga(wxCommandEvent&) {
    if (wxMessageBox("Sicuro di voler eliminare la riga selezionata?", "Conferma eliminazione",
                     wxYES_NO) != wxYES)
        return;
    if (!m_righe.Elimina(m_griglia->GetGridCursorRow()))
        return;
    AggiornaGrigliaRighe();
    CalcolaTotali();
}

void crvPanelOperazioniNoteVendita::Chiudi(wxCommandEvent&) {
    m_frame->ChiudiPanelOperazioniNoteVenditaDaNoteVendita();
}

void crvPanelOperazioniNoteVendita::ScegliCliente(wxCommandEvent&) {
    m_frame->ApriPanelClientiDaOperazioniNoteVendita();
}

bool crvPanelOperazioniNoteVendita::VerificaNumero() {
    wxString numero = m_testoNumero->GetValue();
    wxString anno = m_testoAnno->GetValue();
    if (numero.empty() || (numero == m_numeroCaricato && anno == m_annoCaricato))
        return true;
    long a = anno.empty() ? crvNumerazione::AnnoCorrente() : crvNumeri::LeggiIntero(anno);
    bool usato = false;
    if (!crvNumerazione("note_vendita").IsUsato(*m_db, crvNumeri::LeggiIntero(numero), a, usato)) {
        // A number that could not be checked is never taken as free.
        crvSegnalatoreErrori::ErroreDb("Errore durante la verifica del numero nota: ",
                                       m_db->UltimoErrore());
        return false;
    }
    if (usato) {
        wxMessageBox("Attenzione,\n il numero della nota di vendita e' gia utilizzato,\n cambiarlo "
                     "prima di proseguire",
                     "Errore numero", wxOK | wxCENTRE);
        return false;
    }
    return true;
}

void crvPanelOperazioniNoteVendita::SalvaDocumento(wxCommandEvent&) {
    if (m_modo == MODO_NUOVO || m_modo == MODO_MODIFICA) {
        bool valido = true;
        if (m_etichettaCodiceCliente->GetLabel() == "-1") {
            wxMessageBox("Bisogna selezionare il cliente per poter proseguire", "Errore cliente",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (m_testoData->GetValue().empty()) {
            wxMessageBox("Bisogna inserire la data per poter proseguire", "Errore data",
                         wxOK | wxCENTRE);
            valido = false;
        }
        if (m_testoSpeseSpedizione->GetValue().empty())
            m_testoSpeseSpedizione->SetValue("0");
        if (!VerificaNumero() || !valido)
            return;

        crvTestataNotaVendita t;
        t.numero = m_testoNumero->GetValue();
        t.anno = m_testoAnno->GetValue();
        if (m_modo == MODO_NUOVO) {
            if (t.numero.empty())
                t.numero = m_numeroProposto;
            if (t.anno.empty())
                t.anno = wxString::Format("%ld", crvNumerazione::AnnoCorrente());
        } else if (t.numero.empty() || t.anno.empty()) {
            // A stored note cannot lose its number or year: nothing is written.
            crvSegnalatoreErrori::ErroreDb(
                crvIstruzione::ConTesto("Errore durante l'aggiornamento della nota di vendita ",
                                        crvSalvataggioNotaVendita::AggiornaTestata(t, 0).sql),
                "numero o anno mancante");
            return;
        }
        t.idCliente = m_etichettaCodiceCliente->GetLabel();
        t.data = m_testoData->GetValue();
        t.testoAggiuntivo = m_testoAggiuntivo->GetValue();
        t.speseSpedizione = m_testoSpeseSpedizione->GetValue();
        t.totale = m_etichettaTotale->GetLabel();
        t.modalitaPagamento = m_testoModalitaPagamento->GetValue();
        // All or nothing: on a failure the box has been shown and the editor stays open.
        if (!crvSalvataggioNotaVendita::Salva(*m_db, t, m_id, m_righe))
            return;
    }
    m_frame->ChiudiPanelOperazioniNoteVenditaDaNoteVendita();
}

void crvPanelOperazioniNoteVendita::StampaDocumento() {
    crvPrintoutNotaVendita stampa(L"Printout Nota di Vendita", this, m_db);
    crvStampante::Stampa(this, stampa);
}

void crvPanelOperazioniNoteVendita::StampaDaPulsante(wxCommandEvent&) {
    StampaDocumento();
}

wxString crvPanelOperazioniNoteVendita::GetIdCliente() const {
    return m_etichettaCodiceCliente->GetLabel();
}
wxString crvPanelOperazioniNoteVendita::GetData() const {
    return m_testoData->GetValue();
}
wxString crvPanelOperazioniNoteVendita::GetImponibile() const {
    return crvNumeri::Formatta2f(m_totaleRighe);
}
wxString crvPanelOperazioniNoteVendita::GetSpeseSpedizione() const {
    return m_testoSpeseSpedizione->GetValue();
}
wxString crvPanelOperazioniNoteVendita::GetTotale() const {
    return m_etichettaTotale->GetLabel();
}
wxString crvPanelOperazioniNoteVendita::GetTestoAggiuntivo() const {
    return m_testoAggiuntivo->GetValue();
}
wxString crvPanelOperazioniNoteVendita::GetModalitaPagamento() const {
    return m_testoModalitaPagamento->GetValue();
}
