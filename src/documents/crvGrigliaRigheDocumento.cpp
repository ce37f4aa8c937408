#include "documents/crvGrigliaRigheDocumento.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvModelloRighe.h"
#include "documents/crvTabellaRigheDocumento.h"
#include "warehouse/crvChiaveMagazzino.h"
#include <wx/msgdlg.h>
#include <cmath>

namespace {
// What an empty number cell becomes when any cell of its row is edited.
struct Predefinito {
    crvCampoRiga campo;
    const char* valore;
};
const Predefinito PREDEFINITI[] = {{CAMPO_QUANTITA, "1"}, {CAMPO_PREZZO, "0"},
                                   {CAMPO_TOTALE, "0"},   {CAMPO_TOTALE_IVATO, "0"},
                                   {CAMPO_SCONTO, "0"},   {CAMPO_SCONTO2, "0"}};

// The number fields a row's cells go back into.
struct NumeroRiga {
    crvCampoRiga campo;
    wxString crvRigaDocumento::*membro;
};
const NumeroRiga NUMERI[] = {{CAMPO_QUANTITA, &crvRigaDocumento::quantita},
                             {CAMPO_IVA, &crvRigaDocumento::iva_perc},
                             {CAMPO_PREZZO, &crvRigaDocumento::prezzo_unitario},
                             {CAMPO_TOTALE, &crvRigaDocumento::totale},
                             {CAMPO_SCONTO, &crvRigaDocumento::sconto},
                             {CAMPO_SCONTO2, &crvRigaDocumento::sconto2}};
} // namespace

crvGrigliaRigheDocumento::crvGrigliaRigheDocumento(wxGrid* griglia, crvDatabase* db,
                                                   crvModelloRighe& righe,
                                                   const std::vector<crvColonnaRiga>& colonne)
    : m_griglia(griglia),
      m_testo(std::make_shared<const std::function<wxString(size_t, int)>>(
          [this](size_t riga, int colonna) { return TestoCella(riga, colonna); })),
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
    const int colonna = m_indice[campo];
    double somma = 0;
    for (size_t i = 0; colonna >= 0 && i < m_righe.Numero(); ++i)
        somma += ImportoAlCentesimo(TestoCella(i, colonna));
    return ImportoAlCentesimo(somma);
}

void crvGrigliaRigheDocumento::CreaColonne() {
    m_tabella = new crvTabellaRigheDocumento(static_cast<int>(m_colonne.size()), m_testo);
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

wxString crvGrigliaRigheDocumento::Cella(int riga, crvCampoRiga campo) const {
    int c = m_indice[campo];
    return c < 0 ? wxString() : m_griglia->GetCellValue(riga, c);
}

void crvGrigliaRigheDocumento::ImpostaCella(int riga, crvCampoRiga campo, const wxString& valore) {
    int c = m_indice[campo];
    if (c >= 0)
        m_griglia->SetCellValue(riga, c, valore);
    m_scritto[campo] = true;
}

double crvGrigliaRigheDocumento::Numero(int riga, crvCampoRiga campo) const {
    return crvNumeri::LeggiReale(Cella(riga, campo));
}

double crvGrigliaRigheDocumento::NumeroCella(int riga, int colonna,
                                             const wxString& memorizzato) const {
    const wxString cella = m_griglia->GetCellValue(riga, colonna);
    if (riga >= 0 && static_cast<size_t>(riga) < m_righe.Numero() &&
        cella == TestoCella(static_cast<size_t>(riga), colonna))
        return crvNumeri::LeggiReale(memorizzato);
    return crvNumeri::LeggiReale(cella);
}

double crvGrigliaRigheDocumento::Tenuto(int riga, crvCampoRiga campo,
                                        const wxString& memorizzato) const {
    if (m_indice[campo] < 0 || campo == m_digitato || m_scritto[campo])
        return Numero(riga, campo);
    return NumeroCella(riga, m_indice[campo], memorizzato);
}

void crvGrigliaRigheDocumento::Scrivi(int riga, crvCampoRiga campo, double valore) {
    ImpostaCella(riga, campo, crvNumeri::FormattaG(valore));
}

crvRigaDocumento crvGrigliaRigheDocumento::RigaVuota(const wxString& colli, const wxString& iva) {
    crvRigaDocumento r;
    r.quantita = "1";
    r.iva_perc = iva;
    r.peso_lordo = r.tara = r.peso_netto = "0";
    r.colli = colli;
    r.prezzo_unitario = r.totale = "0";
    r.sconto = r.sconto2 = "0";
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
    case CAMPO_CODICE:
        return r.codice;
    case CAMPO_CODICE_BARRE:
        return r.codice_barre;
    case CAMPO_DESCRIZIONE:
        return r.descrizione;
    case CAMPO_UNITA_MISURA:
        return r.unita_misura;
    case CAMPO_QUANTITA:
        return r.quantita;
    case CAMPO_IVA:
        return r.iva_perc;
    case CAMPO_SCONTO:
        return r.sconto;
    case CAMPO_SCONTO2:
        return r.sconto2;
    case CAMPO_DATA_CONSEGNA:
        return r.data_consegna;
    case CAMPO_PREZZO:
        return crvNumeri::Formatta4f(crvNumeri::LeggiReale(r.prezzo_unitario));
    case CAMPO_TOTALE:
        return crvNumeri::Formatta4f(crvNumeri::LeggiReale(r.totale));
    case CAMPO_TOTALE_IVATO: {
        // From the total as its cell reads (four decimals) and the VAT as stored.
        double t = m_indice[CAMPO_TOTALE] >= 0
                       ? crvNumeri::LeggiReale(
                             crvNumeri::Formatta4f(crvNumeri::LeggiReale(r.totale)))
                       : 0;
        double v = m_indice[CAMPO_IVA] >= 0 ? crvNumeri::LeggiReale(r.iva_perc) : 0;
        auto ivato = crvAritmeticaRighe(m_arrotondamentoMostrato).TotaleIvato(t, v);
        return crvNumeri::Formatta4f(ivato ? *ivato : 0);
    }
    default:
        return wxString();
    }
}

void crvGrigliaRigheDocumento::FissaRiga(int riga) {
    m_tabella->Fissa(riga);
}

void crvGrigliaRigheDocumento::VaiA(int riga) {
    if (riga < 0 || riga >= m_griglia->GetNumberRows())
        return;
    m_griglia->SetGridCursor(riga, 0);
    m_griglia->MakeCellVisible(riga, 0);
}

void crvGrigliaRigheDocumento::Accoda(const crvRigaDocumento& riga) {
    m_righe.Aggiungi(riga);
    if (RigaAggiunta)
        RigaAggiunta(m_righe.Numero() - 1);
    Aggiorna();
}

void crvGrigliaRigheDocumento::AccodaRigaVuota(bool perTab) {
    Accoda(RigaVuota(perTab ? "0" : "1",
                     perTab && !ivaRigaTab.empty() ? ivaRigaTab : ivaNuovaRiga));
}

void crvGrigliaRigheDocumento::NuovaRiga() {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    AccodaRigaVuota(false);
    VaiA(m_griglia->GetNumberRows() - 1);
    m_griglia->SetFocus();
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
    if (wxMessageBox("Sicuro di voler eliminare la riga selezionata?", "Conferma eliminazione",
                     wxYES_NO) != wxYES)
        return;
    if (m_griglia->GetNumberRows() == 0 || !m_righe.Elimina(m_griglia->GetGridCursorRow()))
        return;
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}

wxString crvGrigliaRigheDocumento::IstruzioneProdotto(bool perCodiceBarre) const {
    wxString sql = "SELECT codice_barre,codice,descrizione,unita_misura_standard," +
                   prezzoProdotto +
                   ",lotto,peso_lordo,tara,peso_netto,colli,iva_perc FROM magazzino WHERE ";
    const char* confronto = !codiceEsatto     ? " LIKE ?)"
                            : maiuscoleLibere ? " = ? COLLATE NOCASE)"
                                              : " = ?)";
    return sql + (perCodiceBarre ? "(magazzino.codice_barre" : "(magazzino.codice") + confronto;
}

void crvGrigliaRigheDocumento::CercaProdotto(int riga, bool perCodiceBarre) {
    m_prodottoTrovato = false;
    // The cell's text is the whole pattern: a code matches only in full. An emptied
    // cell names no product: a lookup would fill the row with one that has no code.
    const wxString testo = Cella(riga, perCodiceBarre ? CAMPO_CODICE_BARRE : CAMPO_CODICE);
    if (testo.empty())
        return;
    const wxString sql = IstruzioneProdotto(perCodiceBarre);
    bool ok = m_db->Esegui(sql, {testo}, [&](const crvRigaDb& r) {
        // The product's own code, not the pattern typed: the row must name the product
        // exactly for its stock to be found.
        ImpostaCella(riga, CAMPO_CODICE_BARRE, r.Testo(0));
        ImpostaCella(riga, CAMPO_CODICE, r.Testo(1));
        ImpostaCella(riga, CAMPO_DESCRIZIONE, r.Testo(2));
        ImpostaCella(riga, CAMPO_UNITA_MISURA, r.Testo(3));
        ImpostaCella(riga, CAMPO_QUANTITA, "1");
        wxString iva = ivaDalProdotto ? r.Testo(10) : wxString("22");
        ImpostaCella(riga, CAMPO_IVA, iva);
        ImpostaCella(riga, CAMPO_PREZZO, r.Testo(4));
        ImpostaCella(riga, CAMPO_SCONTO, "0");
        ImpostaCella(riga, CAMPO_SCONTO2, "0");
        ImpostaCella(riga, CAMPO_TOTALE, r.Testo(4));
        auto ivato = crvAritmeticaRighe(arrotondamento).TotaleIvato(crvNumeri::LeggiReale(r.Testo(4)),
                                                     crvNumeri::LeggiReale(iva));
        ImpostaCella(riga, CAMPO_TOTALE_IVATO, crvNumeri::FormattaG(ivato ? *ivato : 0));
        m_prodottoTrovato = true;
        m_prodotto.lotto = r.Testo(5);
        m_prodotto.peso_lordo = r.Testo(6);
        m_prodotto.tara = r.Testo(7);
        m_prodotto.peso_netto = r.Testo(8);
        m_prodotto.colli = r.Testo(9);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto(" + sql + "): ",
                                       m_db->UltimoErrore());
}

void crvGrigliaRigheDocumento::VerificaGiacenza(int riga, bool conIstruzione) {
    if (riga < 0 || static_cast<size_t>(riga) >= m_righe.Numero())
        return;
    const crvRigaDocumento& r = m_righe.Riga(riga);
    wxString sql = "SELECT magazzino.quantita_posseduta FROM magazzino WHERE " +
                   crvChiaveMagazzino::Condizione() + ";";
    bool trovata = false;
    wxString giacenza;
    bool ok = m_db->Esegui(sql, crvChiaveMagazzino::Parametri(r.codice, r.descrizione, r.lotto),
                           [&](const crvRigaDb& rr) {
                               giacenza = rr.Testo(0);
                               trovata = true;
                               return true;
                           });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura del magazzino: " +
                                           (conIstruzione && istruzioneNellErrore
                                                ? sql + " - "
                                                : wxString()),
                                       m_db->UltimoErrore());
    if (trovata && Numero(riga, CAMPO_QUANTITA) > crvNumeri::LeggiReale(giacenza))
        wxMessageBox("ATTENZIONE\nLa quantita' inserita e' maggiore di quella posseduta", "Avviso",
                     wxOK);
}

// A total the user types goes in to the cent, as the totals under the rows add cents.
void crvGrigliaRigheDocumento::AlCentesimoDigitato(int riga, crvCampoRiga campo, double& valore) {
    const double centesimi = ImportoAlCentesimo(valore);
    if (centesimi != valore) {
        valore = centesimi;
        Scrivi(riga, campo, valore);
    }
}

void crvGrigliaRigheDocumento::CellaCambiata(int riga, int colonna) {
    if (riga < 0 || static_cast<size_t>(riga) >= m_righe.Numero() || colonna < 0 ||
        colonna >= static_cast<int>(m_colonne.size()))
        return;
    if (SegnaModifica)
        SegnaModifica();
    // The record changes below; the row's other cells keep what they show.
    FissaRiga(riga);
    m_digitato = m_colonne[colonna].campo;
    for (bool& s : m_scritto)
        s = false;
    for (const Predefinito& d : PREDEFINITI)
        if (m_indice[d.campo] >= 0 && Cella(riga, d.campo).empty())
            ImpostaCella(riga, d.campo, d.valore);
    if (m_indice[CAMPO_IVA] >= 0 && Cella(riga, CAMPO_IVA).empty())
        ImpostaCella(riga, CAMPO_IVA, ivaPredefinita);

    // A price or total kept with more decimals than its cell draws counts at full
    // precision; only what is typed into its own cell replaces it.
    const crvRigaDocumento& prima = m_righe.Riga(riga);
    double q = Tenuto(riga, CAMPO_QUANTITA, prima.quantita);
    double v = Tenuto(riga, CAMPO_IVA, prima.iva_perc);
    double p = Tenuto(riga, CAMPO_PREZZO, prima.prezzo_unitario);
    double s1 = Tenuto(riga, CAMPO_SCONTO, prima.sconto);
    double s2 = Tenuto(riga, CAMPO_SCONTO2, prima.sconto2);
    double t = Tenuto(riga, CAMPO_TOTALE, prima.totale);
    double i = Numero(riga, CAMPO_TOTALE_IVATO);
    const crvAritmeticaRighe calcolo(arrotondamento);
    // A result that cannot be computed (a division by zero) leaves its cell as it is.
    auto TotaleDaPrezzo = [&]() {
        if (auto tt = calcolo.Totale(q, p, s1, s2)) {
            t = *tt;
            Scrivi(riga, CAMPO_TOTALE, t);
        }
    };
    auto Ivato = [&]() {
        if (auto ii = calcolo.TotaleIvato(t, v))
            Scrivi(riga, CAMPO_TOTALE_IVATO, *ii);
    };
    auto PrezzoDaTotale = [&]() {
        if (auto pp = calcolo.PrezzoDaTotale(t, q, s1, s2))
            Scrivi(riga, CAMPO_PREZZO, *pp);
    };

    m_prodottoTrovato = false;
    switch (m_colonne[colonna].campo) {
    case CAMPO_CODICE:
        CercaProdotto(riga, false);
        break;
    case CAMPO_CODICE_BARRE:
        CercaProdotto(riga, true);
        break;
    case CAMPO_QUANTITA:
        TotaleDaPrezzo();
        Ivato();
        if (!*m_giacenzaVerificata && controllaGiacenza)
            VerificaGiacenza(riga, true);
        break;
    case CAMPO_IVA:
        Ivato();
        break;
    case CAMPO_PREZZO:
    case CAMPO_SCONTO:
    case CAMPO_SCONTO2:
        TotaleDaPrezzo();
        Ivato();
        break;
    case CAMPO_TOTALE:
        AlCentesimoDigitato(riga, CAMPO_TOTALE, t);
        PrezzoDaTotale();
        Ivato();
        break;
    case CAMPO_TOTALE_IVATO:
        AlCentesimoDigitato(riga, CAMPO_TOTALE_IVATO, i);
        if (auto tt = calcolo.TotaleDaIvato(i, v)) {
            t = *tt;
            Scrivi(riga, CAMPO_TOTALE, t);
            PrezzoDaTotale();
        }
        break;
    default:
        break;
    }

    // The cells go into the record; the fields no column shows stay, unless the
    // code just named another product, whose batch, weights and packages the row takes.
    crvRigaDocumento& r = m_righe.Riga(riga);
    auto Testo = [&](crvCampoRiga campo, wxString& campoRiga) {
        if (m_indice[campo] >= 0)
            campoRiga = Cella(riga, campo);
    };
    // Every number is read before any goes in: a cell still drawn from the record
    // stands for what the record holds.
    double numeri[sizeof NUMERI / sizeof NUMERI[0]];
    for (size_t n = 0; n < sizeof NUMERI / sizeof NUMERI[0]; ++n)
        numeri[n] = Tenuto(riga, NUMERI[n].campo, r.*NUMERI[n].membro);
    for (size_t n = 0; n < sizeof NUMERI / sizeof NUMERI[0]; ++n)
        if (m_indice[NUMERI[n].campo] >= 0)
            r.*NUMERI[n].membro = crvNumeri::FormattaG(numeri[n]);
    Testo(CAMPO_CODICE, r.codice);
    Testo(CAMPO_CODICE_BARRE, r.codice_barre);
    Testo(CAMPO_DESCRIZIONE, r.descrizione);
    Testo(CAMPO_UNITA_MISURA, r.unita_misura);
    Testo(CAMPO_DATA_CONSEGNA, r.data_consegna);
    if (m_prodottoTrovato) {
        r.lotto = m_prodotto.lotto;
        r.peso_lordo = m_prodotto.peso_lordo;
        r.tara = m_prodotto.tara;
        r.peso_netto = m_prodotto.peso_netto;
        r.colli = m_prodotto.colli;
        m_prodottoTrovato = false;
    }
    r.stato = crvInsiemeRighe<crvRigaDocumento>::StatoDopoModifica(r.stato);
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
