#include "documents/crvGrigliaRigheDocumento.h"
#include "controls/crvGrigliaModificabile.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "warehouse/crvChiaveMagazzino.h"
#include "warehouse/crvCodiceCercato.h"
#include <wx/msgdlg.h>
#include <cmath>

namespace {
// What an empty number cell becomes when any cell of its row is edited.
struct Predefinito {
    crvCampoRiga campo;
    double valore;
};
const Predefinito PREDEFINITI[] = {{CAMPO_QUANTITA, 1},
                                   {CAMPO_PREZZO, 0},
                                   {CAMPO_TOTALE, 0},
                                   {CAMPO_SCONTO, 0},
                                   {CAMPO_SCONTO2, 0}};

// The field of a row each column shows.
typedef crvCampoCella<crvRigaDocumento> CampoRiga;
const CampoRiga CAMPI[CAMPI_RIGA] = {&crvRigaDocumento::codice_barre,
                                     &crvRigaDocumento::codice,
                                     &crvRigaDocumento::descrizione,
                                     &crvRigaDocumento::unita_misura,
                                     &crvRigaDocumento::quantita,
                                     &crvRigaDocumento::iva_perc,
                                     &crvRigaDocumento::prezzo_unitario,
                                     &crvRigaDocumento::sconto,
                                     &crvRigaDocumento::sconto2,
                                     &crvRigaDocumento::totale,
                                     CampoRiga(),
                                     &crvRigaDocumento::data_consegna,
                                     CampoRiga()};
} // namespace

crvGrigliaRigheDocumento::crvGrigliaRigheDocumento(wxGrid* griglia, crvDatabase* db,
                                                   crvModelloRighe& righe,
                                                   const std::vector<crvColonnaRiga>& colonne)
    : m_griglia(griglia),
      m_modelloTabella(std::make_shared<const crvTabellaRigheDocumento::Modello>(
          crvTabellaRigheDocumento::Modello{
              [this](size_t riga, int colonna) { return TestoCella(riga, colonna); },
              [this](size_t riga, int colonna, const wxString& testo) {
                  m_scritta = {static_cast<long>(riga), colonna, testo, true};
                  m_scritta.cambiata = ScriviCella(riga, colonna, testo);
              }})),
      m_db(db), m_righe(righe), m_colonne(colonne) {
    for (int& i : m_indice)
        i = -1;
    for (size_t c = 0; c < m_colonne.size(); ++c)
        if (m_colonne[c].campo != CAMPO_NESSUNO)
            m_indice[m_colonne[c].campo] = static_cast<int>(c);
}

int crvGrigliaRigheDocumento::Colonna(crvCampoRiga campo) const {
    return m_indice[campo];
}

double crvGrigliaRigheDocumento::SommaMostrata(crvCampoRiga campo) const {
    double somma = 0;
    for (size_t i = 0; m_indice[campo] >= 0 && i < m_righe.Numero(); ++i)
        somma += ImportoAlCentesimo(NumeroMostrato(m_righe.Riga(i), campo));
    return ImportoAlCentesimo(somma);
}

double crvGrigliaRigheDocumento::NumeroMostrato(const crvRigaDocumento& r,
                                                crvCampoRiga campo) const {
    if (campo != CAMPO_TOTALE_IVATO)
        return Numero(r, campo);
    // From the total as its cell reads (four decimals) and the VAT as stored.
    double t = m_indice[CAMPO_TOTALE] >= 0
                   ? crvAritmeticaRighe::Arrotonda4(r.totale.Valore()).value_or(0)
                   : 0;
    double v = m_indice[CAMPO_IVA] >= 0 ? r.iva_perc.Valore() : 0;
    auto ivato = crvAritmeticaRighe(m_arrotondamentoMostrato).TotaleIvato(t, v);
    return ivato ? *ivato : 0;
}

void crvGrigliaRigheDocumento::CreaColonne() {
    m_tabella = new crvTabellaRigheDocumento(static_cast<int>(m_colonne.size()), m_modelloTabella);
    m_griglia->SetTable(m_tabella, true, wxGrid::wxGridSelectCells);
    for (size_t c = 0; c < m_colonne.size(); ++c) {
        int col = static_cast<int>(c);
        m_griglia->SetColLabelValue(col, m_colonne[c].etichetta);
        switch (m_colonne[c].campo) {
        case CAMPO_QUANTITA:
            crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, col,
                                                    crvDisegnoCellaNumerica::QUANTITA);
            break;
        case CAMPO_PREZZO:
        case CAMPO_TOTALE:
        case CAMPO_TOTALE_IVATO:
            crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, col, 4);
            break;
        case CAMPO_IVA:
            crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, col);
            break;
        case CAMPO_SCONTO:
        case CAMPO_SCONTO2: {
            // A discount is a decimal ("2,5" is 2.5 %), shown as stored: a whole one
            // without decimals, a fraction with its digits.
            wxGridCellAttr* attr = new wxGridCellAttr;
            attr->SetEditor(new vardoEditoreCellaNumerica(true));
            m_griglia->SetColAttr(col, attr);
            crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, col);
            break;
        }
        default:
            break;
        }
    }
}

crvNumero* crvGrigliaRigheDocumento::Campo(crvRigaDocumento& r, crvCampoRiga campo) const {
    return m_indice[campo] < 0 ? nullptr : CAMPI[campo].Numero(r);
}

double crvGrigliaRigheDocumento::Numero(const crvRigaDocumento& r, crvCampoRiga campo) const {
    // A field the grid shows no column for counts as nothing, as an empty cell would.
    const crvNumero* n = m_indice[campo] < 0 ? nullptr : CAMPI[campo].Numero(r);
    return n ? n->Valore() : 0;
}

void crvGrigliaRigheDocumento::Scrivi(crvRigaDocumento& r, crvCampoRiga campo,
                                      double valore) const {
    if (crvNumero* c = Campo(r, campo))
        *c = valore;
}

bool crvGrigliaRigheDocumento::ScriviCella(size_t riga, int colonna, const wxString& testo) {
    if (riga >= m_righe.Numero() || colonna < 0 || colonna >= static_cast<int>(m_colonne.size()))
        return false;
    const crvCampoRiga campo = m_colonne[colonna].campo;
    if (campo == CAMPO_NESSUNO || m_indice[campo] != colonna)
        return false;
    // The VAT-inclusive total has no field: what is typed there is always news.
    if (!CAMPI[campo].IsCampo())
        return true;
    return CAMPI[campo].Scrivi(m_righe.Riga(riga), testo);
}

const wxString* crvGrigliaRigheDocumento::Digitato(int riga, int colonna) const {
    return m_scritta.E(riga, colonna) ? &m_scritta.testo : nullptr;
}

bool crvGrigliaRigheDocumento::CellaCambiataDavvero(int riga, int colonna) const {
    return m_scritta.Cambiata(riga, colonna);
}

void crvGrigliaRigheDocumento::Ridisegna() {
    m_griglia->ForceRefresh();
}

crvRigaDocumento crvGrigliaRigheDocumento::RigaVuota(double colli, double iva) {
    crvRigaDocumento r;
    r.quantita = 1;
    r.iva_perc = iva;
    r.peso_lordo = r.tara = r.peso_netto = 0;
    r.colli = colli;
    r.prezzo_unitario = r.totale = 0;
    r.sconto = r.sconto2 = 0;
    r.stato = RIGA_NUOVA;
    return r;
}

void crvGrigliaRigheDocumento::Aggiorna() {
    m_arrotondamentoMostrato = arrotondamento;
    wxGridUpdateLocker blocco(m_griglia);
    m_tabella->Riempi(m_righe.Numero());
}

wxString crvGrigliaRigheDocumento::TestoCella(size_t riga, int colonna) const {
    if (riga >= m_righe.Numero() || colonna < 0 || colonna >= static_cast<int>(m_colonne.size()))
        return wxString();
    const crvCampoRiga campo = m_colonne[colonna].campo;
    // A field shown by two columns is in the last one only.
    if (campo == CAMPO_NESSUNO || m_indice[campo] != colonna)
        return wxString();
    const crvRigaDocumento& r = m_righe.Riga(riga);
    switch (campo) {
    case CAMPO_PREZZO:
        return crvNumeri::Formatta4f(r.prezzo_unitario.Valore());
    case CAMPO_TOTALE:
        return crvNumeri::Formatta4f(r.totale.Valore());
    case CAMPO_TOTALE_IVATO:
        return crvNumeri::Formatta4f(NumeroMostrato(r, campo));
    default:
        return CAMPI[campo].Testo(r);
    }
}

void crvGrigliaRigheDocumento::VaiA(int riga) {
    crvGrigliaModificabile::VaiAllaRiga(*m_griglia, riga, false);
}

void crvGrigliaRigheDocumento::Accoda(const crvRigaDocumento& riga) {
    m_righe.Aggiungi(riga);
    if (RigaAggiunta)
        RigaAggiunta(m_righe.Numero() - 1);
    Aggiorna();
}

void crvGrigliaRigheDocumento::AccodaRigaVuota(bool perTab) {
    Accoda(RigaVuota(perTab ? 0 : 1,
                     perTab && !ivaRigaTab.Vuoto() ? ivaRigaTab.Valore() : ivaNuovaRiga));
}

void crvGrigliaRigheDocumento::NuovaRiga() {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    AccodaRigaVuota(false);
    crvGrigliaModificabile::VaiAllaRiga(*m_griglia, m_griglia->GetNumberRows() - 1, true);
}

void crvGrigliaRigheDocumento::AggiungiProdotto(const crvRigaDocumento& prodotto) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    Accoda(prodotto);
    if (TotaliCambiati)
        TotaliCambiati();
}

void crvGrigliaRigheDocumento::EliminaRigaCorrente() {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    if (!crvDomandaSiNo::Si("Sicuro di voler eliminare la riga selezionata?",
                            "Conferma eliminazione"))
        return;
    if (m_griglia->GetNumberRows() == 0 || !m_righe.Elimina(m_griglia->GetGridCursorRow()))
        return;
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}

crvIstruzione crvGrigliaRigheDocumento::IstruzioneProdotto(bool perCodiceBarre,
                                                           const wxString& testo) const {
    crvIstruzione i;
    i.sql = "SELECT codice_barre,codice,descrizione,unita_misura_standard," + prezzoProdotto +
            ",lotto,peso_lordo,tara,peso_netto,colli,iva_perc FROM magazzino WHERE ";
    const wxString colonna = perCodiceBarre ? "codice_barre" : "codice";
    if (!codiceEsatto) {
        i.sql += crvCodiceCercato::Condizione(colonna);
        i.parametri = crvCodiceCercato::Parametri(testo);
    } else {
        i.sql += "(magazzino." + colonna + (maiuscoleLibere ? " = ? COLLATE NOCASE)" : " = ?)");
        i.parametri = {testo};
    }
    return i;
}

void crvGrigliaRigheDocumento::CercaProdotto(crvRigaDocumento& riga, bool perCodiceBarre) {
    // The cell's text is the whole pattern: a code matches only in full. An emptied
    // cell names no product: a lookup would fill the row with one that has no code.
    const wxString testo = perCodiceBarre ? riga.codice_barre : riga.codice;
    if (testo.empty())
        return;
    const crvIstruzione ricerca = IstruzioneProdotto(perCodiceBarre, testo);
    bool ok = m_db->Esegui(ricerca.sql, ricerca.parametri, [&](const crvRigaDb& r) {
        // The product's values as a load takes stored ones.
        auto Imposta = [&](crvCampoRiga campo, const crvNumero& valore) {
            if (crvNumero* c = Campo(riga, campo))
                *c = valore;
        };
        // The product's own code, not the pattern typed: the row must name the product
        // exactly for its stock to be found. A text column the grid shows no column for
        // is left as it is.
        auto ImpostaTesto = [&](crvCampoRiga campo, wxString crvRigaDocumento::*membro, int i) {
            if (m_indice[campo] >= 0)
                riga.*membro = r.TestoEsatto(i);
        };
        ImpostaTesto(CAMPO_CODICE_BARRE, &crvRigaDocumento::codice_barre, 0);
        ImpostaTesto(CAMPO_CODICE, &crvRigaDocumento::codice, 1);
        ImpostaTesto(CAMPO_DESCRIZIONE, &crvRigaDocumento::descrizione, 2);
        ImpostaTesto(CAMPO_UNITA_MISURA, &crvRigaDocumento::unita_misura, 3);
        Imposta(CAMPO_QUANTITA, 1.0);
        Imposta(CAMPO_IVA, ivaDalProdotto ? r.Importo(10) : crvNumero(22.0));
        Imposta(CAMPO_PREZZO, r.Importo(4));
        Imposta(CAMPO_SCONTO, 0.0);
        Imposta(CAMPO_SCONTO2, 0.0);
        Imposta(CAMPO_TOTALE, r.Importo(4));
        // The row takes the batch, weights and packages of the product it now names.
        riga.lotto = r.TestoEsatto(5);
        riga.peso_lordo = r.Importo(6);
        riga.tara = r.Importo(7);
        riga.peso_netto = r.Importo(8);
        riga.colli = r.Importo(9);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreLettura(*m_db, "Errore durante la ricerca del prodotto(" +
                                                       ricerca.sql + "): ");
}

void crvGrigliaRigheDocumento::VerificaGiacenza(int riga, bool conIstruzione) {
    if (riga < 0 || static_cast<size_t>(riga) >= m_righe.Numero())
        return;
    const crvRigaDocumento& r = m_righe.Riga(riga);
    wxString sql = "SELECT magazzino.quantita_posseduta FROM magazzino WHERE " +
                   crvChiaveMagazzino::Condizione() + ";";
    bool trovata = false;
    double giacenza = 0;
    bool ok = m_db->Esegui(sql, crvChiaveMagazzino::Parametri(r.codice, r.descrizione, r.lotto),
                           [&](const crvRigaDb& rr) {
                               giacenza = rr.Reale(0);
                               trovata = true;
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura del magazzino: " +
                                           (conIstruzione && istruzioneNellErrore
                                                ? sql + " - "
                                                : wxString()),
                                       m_db->UltimoErrore());
    if (trovata && Numero(r, CAMPO_QUANTITA) > giacenza)
        wxMessageBox("ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta", "Avviso",
                     wxOK);
}

void crvGrigliaRigheDocumento::CellaCambiata(int riga, int colonna) {
    if (riga < 0 || static_cast<size_t>(riga) >= m_righe.Numero() || colonna < 0 ||
        colonna >= static_cast<int>(m_colonne.size()))
        return;
    if (SegnaModifica)
        SegnaModifica();
    // A value typed again as it stood changes nothing, and computes nothing.
    if (!CellaCambiataDavvero(riga, colonna)) {
        m_scritta = crvCellaScritta();
        return;
    }
    const crvCampoRiga campo = m_colonne[colonna].campo;
    crvRigaDocumento& r = m_righe.Riga(riga);
    // The empty numbers are filled where the row is computed from them; a text typed
    // (a description, a code no product has) leaves them as stored, or an older row's
    // empty quantity would turn to 1 beside a total still worked out from none.
    if (CAMPI[campo].IsNumero() || campo == CAMPO_TOTALE_IVATO) {
        for (const Predefinito& d : PREDEFINITI)
            if (crvNumero* c = Campo(r, d.campo); c && c->Vuoto())
                *c = d.valore;
        if (crvNumero* c = Campo(r, CAMPO_IVA); c && c->Vuoto())
            *c = ivaPredefinita;
    }

    // The row's numbers as it holds them, every digit kept: the cell typed into has
    // already put its own in.
    double q = Numero(r, CAMPO_QUANTITA);
    double v = Numero(r, CAMPO_IVA);
    double p = Numero(r, CAMPO_PREZZO);
    double s1 = Numero(r, CAMPO_SCONTO);
    double s2 = Numero(r, CAMPO_SCONTO2);
    double t = Numero(r, CAMPO_TOTALE);
    const crvAritmeticaRighe calcolo(arrotondamento);
    // A result that cannot be computed (a division by zero) leaves its value as it is.
    auto TotaleDaPrezzo = [&]() {
        if (auto tt = calcolo.Totale(q, p, s1, s2)) {
            t = *tt;
            Scrivi(r, CAMPO_TOTALE, t);
        }
    };
    auto PrezzoDaTotale = [&]() {
        if (auto pp = calcolo.PrezzoDaTotale(t, q, s1, s2))
            Scrivi(r, CAMPO_PREZZO, *pp);
    };

    switch (campo) {
    case CAMPO_CODICE:
        CercaProdotto(r, false);
        break;
    case CAMPO_CODICE_BARRE:
        CercaProdotto(r, true);
        break;
    case CAMPO_QUANTITA:
        TotaleDaPrezzo();
        if (!*m_giacenzaVerificata && controllaGiacenza)
            VerificaGiacenza(riga, true);
        break;
    case CAMPO_PREZZO:
    case CAMPO_SCONTO:
    case CAMPO_SCONTO2:
        TotaleDaPrezzo();
        break;
    case CAMPO_TOTALE:
        // A total the user types goes in to the cent, as the totals under the rows add
        // cents.
        t = ImportoAlCentesimo(t);
        Scrivi(r, CAMPO_TOTALE, t);
        PrezzoDaTotale();
        break;
    case CAMPO_TOTALE_IVATO: {
        // No field holds it: the total does, and the cell draws it from the total.
        const wxString* digitato = Digitato(riga, colonna);
        const double i = ImportoAlCentesimo(digitato ? crvNumeri::LeggiReale(*digitato) : 0);
        if (auto tt = calcolo.TotaleDaIvato(i, v)) {
            t = *tt;
            Scrivi(r, CAMPO_TOTALE, t);
            PrezzoDaTotale();
        }
        break;
    }
    default:
        break;
    }
    m_scritta = crvCellaScritta();
    r.stato = crvStatoRiga::DopoModifica(r.stato);
    Ridisegna();
    if (RigaCambiata)
        RigaCambiata(static_cast<size_t>(riga));
}

void crvGrigliaRigheDocumento::CondividiVerificaGiacenza(const crvGrigliaRigheDocumento& altra) {
    m_giacenzaVerificata = altra.m_giacenzaVerificata;
}

void crvGrigliaRigheDocumento::ChiudiEditore() {
    if (!m_griglia->IsCellEditControlEnabled())
        return;
    const int riga = m_griglia->GetGridCursorRow(), colonna = m_griglia->GetGridCursorCol();
    m_griglia->DisableCellEditControl();
    // A change that refills the grid (the costs of a sale) moved the cursor: the key
    // goes on from the cell being left.
    if ((m_griglia->GetGridCursorRow() != riga || m_griglia->GetGridCursorCol() != colonna) &&
        riga < m_griglia->GetNumberRows())
        m_griglia->SetGridCursor(riga, colonna);
}

bool crvGrigliaRigheDocumento::Tasto(int codice) {
    *m_giacenzaVerificata = false;
    if (codice != WXK_TAB)
        return false;
    int riga = m_griglia->GetGridCursorRow();
    int colonna = m_griglia->GetGridCursorCol();
    if (riga < 0 || colonna < 0)
        return false;
    if (colonna == static_cast<int>(m_colonne.size()) - 1) {
        // The row's own change comes before the row Tab appends after it.
        ChiudiEditore();
        if (riga == m_griglia->GetNumberRows() - 1) {
            if (!modificabile)
                return true;
            if (SegnaModifica)
                SegnaModifica();
            AccodaRigaVuota(true);
        }
        VaiA(riga + 1);
        return true;
    }
    if (colonna == m_indice[CAMPO_QUANTITA]) {
        // The quantity typed goes into the cell without its own check: the one below
        // compares that quantity, not the one the cell held before.
        *m_giacenzaVerificata = true;
        ChiudiEditore();
        if (controllaGiacenza)
            VerificaGiacenza(riga, false);
    }
    return false;
}
