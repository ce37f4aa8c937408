/*
 * Fills in the shared document editor for a pre-invoice sale, whose rows are each meant to have a
 * cost row beside them. Building goes through the base, which calls the overrides here to add
 * fields, the costs page and the invoice button; loading then fills the header, the sale rows, the
 * payments and the costs. The sale rows and the costs sit in two arrays joined by one model, and a
 * change in either leads to CalcolaTotali and on to DopoTotali, which shows packages, costs and
 * revenue. Saving, printing and invoicing read the controls and arrays as they stand, so what is
 * on screen is what they use. A snapshot taken at loading lets a stored sale keep its saved
 * packages and revenue until the values behind them differ.
 */
#include "documents/sales/crvPanelOperazioniVendite.h"
#include "app/crvFramePrincipale.h"
#include "common/crvColori.h"
#include "common/crvLarghezzeColonne.h"
#include "common/crvModi.h"
#include "common/crvStampante.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvDomandaSiNo.h"
#include "controls/crvNumeri.h"
#include "controls/crvPulsanteImmagine.h"
#include "controls/vardoGrigliaSelezione.h"
#include "controls/vardoTestoData.h"
#include "controls/crvGrigliaModificabile.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvTotaliDocumento.h"
#include "documents/sales/crvFatturaDaVendita.h"
#include "documents/sales/crvPrintoutVendita.h"
#include "documents/sales/crvSalvataggioVendita.h"
#include "warehouse/crvChiaveMagazzino.h"
#include "controls/crvTestoEtichetta.h"
#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <array>

namespace {
// Descrizione passes most of these to the shared editor; the others go straight to the controls
// created here.
enum {
    ID_NUMERO = 0,
    ID_ANNO = 1,
    ID_SPESE = 2,
    ID_DATA = 3,
    ID_TESTO_AGGIUNTIVO = 4,
    ID_COLLI = 5,
    ID_MODALITA = 6,
    ID_RIFERIMENTO = 7,
    ID_FILTRO_MAGAZZINO = 19, // 19-23 fields, 24-25 boxes
    ID_DATA_PAGAMENTO = 26,
    ID_GRIGLIA_MAGAZZINO = 28,
    ID_GRIGLIA_RIGHE = 29,
    ID_GRIGLIA_PAGAMENTI = 30,
    ID_GRIGLIA_SPESE = 31,
    ID_OK = 32,
    ID_ANNULLA = 33,
    ID_STAMPA = 34,
    ID_SCELTA_CLIENTE = 35,
    ID_SCELTA_AGENTE = 36,
    ID_NESSUN_AGENTE = 37,
    ID_NUOVA_RIGA = 38,
    ID_ELIMINA_RIGA = 39,
    ID_NUOVO_PAGAMENTO = 40,
    ID_ELIMINA_PAGAMENTO = 41,
    ID_NUOVA_SPESA = 42,
    ID_ELIMINA_SPESA = 43,
    ID_PAGATO_CONTANTI = 44,
    ID_CREA_FATTURA = 45,
};
// Columns of both row grids.
enum { COL_CODICE_BARRE = 0, COL_CODICE = 1, COL_IVA_MAGAZZINO = 4 };

// Used for the sale rows and for the cost rows alike. DopoCella recognises the barcode and the
// code by their positions 0 and 1, so moving them here means changing COL_CODICE_BARRE and
// COL_CODICE too.
std::vector<crvColonnaRiga> Colonne() {
    return {{CAMPO_CODICE_BARRE, "Codice barre"}, {CAMPO_CODICE, "Codice"},
            {CAMPO_DESCRIZIONE, "Descrizione"},   {CAMPO_UNITA_MISURA, "Unita' misura"},
            {CAMPO_QUANTITA, "Quantita'"},        {CAMPO_IVA, "Iva%"},
            {CAMPO_PREZZO, "Prezzo unitario"},    {CAMPO_SCONTO, "Sconto"},
            {CAMPO_SCONTO2, "Sconto2"},           {CAMPO_TOTALE, "Totale"},
            {CAMPO_TOTALE_IVATO, "Totale ivato"}};
}

crvDescrizioneDocumento Descrizione() {
    crvDescrizioneDocumento d(crvTipiDocumento::VENDITA);
    d.classe = "crvPanelOperazioniVendite";
    d.titolo = "Operazioni prefattura";
    d.titoloNuovo = "Nuova prefattura";
    d.titoloModifica = "Modifica prefattura";
    d.titoloVisualizza = "Visualizza prefattura";
    d.didascaliaNumero = "Vendita numero";
    d.tabella = "vendite";
    d.chiaveRighe = "operazioni_vendite";
    d.chiaveMagazzino = "operazioni_vendite_tab_magazzino";
    d.chiavePagamenti = "operazioni_vendite_tab_pagamenti";
    d.colonne = Colonne();
    d.lunghezzaTestoAggiuntivo = 200;
    d.infoPrezzi = {"vendite", "righe_vendite", "id_vendita"};
    d.erroreProssimoNumero = "Errore durante la ricerca del prossimo numero vendite: ";
    d.erroreVerificaNumero = "Errore durante la verifica del numero vendita: ";
    d.numeroUsato = "Attenzione,\n il numero della vendita e' gia utilizzato,\n cambiarlo prima "
                    "di proseguire";
    // Matched by position, not by name: the order is that of the receiving structure and differs
    // from the enum's, and as all are plain enum values a swapped pair would still compile.
    d.id = {ID_NUMERO,         ID_ANNO,        ID_DATA,           ID_TESTO_AGGIUNTIVO,
            ID_SPESE,          ID_MODALITA,    ID_FILTRO_MAGAZZINO, ID_GRIGLIA_MAGAZZINO,
            ID_GRIGLIA_RIGHE,  ID_OK,          ID_ANNULLA,        ID_STAMPA,
            ID_SCELTA_CLIENTE, ID_NUOVA_RIGA,  ID_ELIMINA_RIGA,   ID_GRIGLIA_PAGAMENTI,
            ID_NUOVO_PAGAMENTO, ID_ELIMINA_PAGAMENTO, ID_PAGATO_CONTANTI};
    return d;
}

// The same key has to serve for applying the column widths when the page is built and for saving
// them in the destructor.
const char* const CHIAVE_SPESE = "operazioni_vendite_tab_spese";

// The cost row of a product: one piece at its average cost with its own VAT.
RigaVendita RigaCosto(const crvRigaDocumento& prodotto, const crvNumero& costo,
                      const crvNumero& iva) {
    RigaVendita c;
    c.codice = prodotto.codice;
    c.codice_barre = prodotto.codice_barre;
    c.descrizione = prodotto.descrizione;
    c.unita_misura = prodotto.unita_misura;
    c.lotto = prodotto.lotto;
    c.quantita = 1.0;
    // With one piece and no discount the total equals the unit price, so no row arithmetic is
    // needed: an average cost of 3.50 gives a price and a total of 3.50.
    c.prezzo_unitario = c.totale = costo;
    c.iva_perc = iva;
    c.peso_lordo = c.tara = c.peso_netto = 0.0;
    c.colli = 1.0;
    c.sconto = c.sconto2 = 0.0;
    c.stato = RIGA_NUOVA;
    return c;
}

// Each row's total, VAT rate and packages, in order: what the packages of the sale and
// the "Totale ivato" of a cost come from.
std::vector<std::array<crvNumero, 3>> Voci(const arrayRigheVendite& righe) {
    // Two of these lists are equal only with the same rows in the same order. Adding or removing a
    // row, or changing a total, counts as a difference; a new description does not.
    std::vector<std::array<crvNumero, 3>> v;
    for (const RigaVendita& r : righe.Righe())
        v.push_back({r.totale, r.iva_perc, r.colli});
    return v;
}
} // namespace

// The row arrays are declared before the models built on them, so they exist when the models are
// constructed and outlive them at destruction; keep that order in the class. The proposed agent
// matters only for a new sale.
crvPanelOperazioniVendite::crvPanelOperazioniVendite(crvFramePrincipale* frame, int modo,
                                                     crvDatabase* db, const wxString& idVendita,
                                                     bool clienteModificabile, wxString idCliente,
                                                     wxString nomeCliente, wxString idAgente,
                                                     wxString nomeAgente, bool visibile)
    : crvPanelOperazioniDocumento(frame, modo, db, idVendita, Descrizione(), visibile),
      m_modelloRighe(m_righe, m_righeSpese), m_modelloSpese(m_righeSpese) {
    // Set before Costruisci gets the model, so that no change of the costs goes unnoticed from
    // then on. AggiornaSpese copes with being called before the costs grid exists.
    m_modelloRighe.SpeseCambiate = [this] { AggiornaSpese(); };
    Costruisci(m_modelloRighe, clienteModificabile, idCliente, nomeCliente);
    // A key in the costs clears what a Tab out of a sale row's quantity noted, and a
    // Tab out of a cost's quantity notes it for the sale rows.
    if (m_speseGriglia)
        m_speseGriglia->CondividiVerificaGiacenza(GrigliaRighe());
    // A stored sale takes its agent from CaricaTestata instead, and proposing one here would
    // replace it.
    if (m_modo == MODO_NUOVO)
        ProponiAgente(idAgente, nomeAgente);
    AggiornaSpese();
}

// The widths are read from the grid here because the window's children are destroyed only later,
// by the base classes. The pointer is null if the costs page was never built.
crvPanelOperazioniVendite::~crvPanelOperazioniVendite() {
    if (m_grigliaSpese)
        crvLarghezzeColonne::Salva(*m_grigliaSpese, CHIAVE_SPESE);
}

void crvPanelOperazioniVendite::CostruisciGenerale(wxWindow* pagina, wxBoxSizer* s) {
    AggiungiSpeseEModalita(pagina, s, new wxGridSizer(2, 2, 5, 5),
                           {{"Colli", CampoColli(pagina, ID_COLLI)}});
    m_testoDataPagamento = CampoData(pagina, ID_DATA_PAGAMENTO);
    s->Add(Riga({Didascalia(pagina, "Data pagamento"), m_testoDataPagamento}), 0, wxALL, 2);
    AggiungiRiferimento(pagina, s, ID_RIFERIMENTO);
    // No agent list serves a sale: the chooser only marks the change.
    AggiungiAgente(pagina, s, ID_SCELTA_AGENTE, ID_NESSUN_AGENTE, nullptr);
}

// Builds the costs page around two objects: the wx grid, owned by its window, and m_speseGriglia,
// which works that grid on the cost rows. The events at the end are bound to the wx grid and
// handed to m_speseGriglia.
void crvPanelOperazioniVendite::CostruisciAltrePagine(wxNotebook* schede) {
    wxPanel* pagina = new wxPanel(schede, wxID_ANY);
    pagina->SetBackgroundColour(crvColoreSfondo());
    m_grigliaSpese = new crvGrigliaModificabile(pagina, ID_GRIGLIA_SPESE);
    m_grigliaSpese->SetMinSize(wxSize(200, 200));
    m_grigliaSpese->SetDefaultCellBackgroundColour(crvColoreCampi());
    m_grigliaSpese->SetLabelBackgroundColour(crvColoreSfondo());
    m_grigliaSpese->SetLabelTextColour(*wxBLACK);
    m_speseGriglia.reset(new crvGrigliaRigheDocumento(m_grigliaSpese, m_db, m_modelloSpese,
                                                      Colonne()));
    crvGrigliaRigheDocumento& g = *m_speseGriglia;
    // The columns have to exist before the number formats and the saved widths below can be put on
    // them.
    g.CreaColonne();
    // Prices and totals of the costs show two decimals.
    for (crvCampoRiga c : {CAMPO_PREZZO, CAMPO_TOTALE, CAMPO_TOTALE_IVATO})
        crvDisegnoCellaNumerica::ImpostaColonna(m_grigliaSpese, g.Colonna(c), 2);
    // A product typed in a cost row comes at its average cost with its own VAT; a
    // cost moves no stock.
    g.prezzoProdotto = "costo_medio";
    g.ivaDalProdotto = true;
    g.controllaGiacenza = false;
    // A cost added by Tab after the last cell comes at 20%, the button's at 22%.
    g.ivaRigaTab = 20.0;
    // CaricaRighe uses the same rounding, so a cost gets the same total when typed and when read
    // back. Only the display is shorter: 3 pieces at 0.3333 make 0.9999, shown as 1.00.
    g.arrotondamento = crvAritmeticaRighe::QUATTRO_DECIMALI;
    crvLarghezzeColonne::Applica(*m_grigliaSpese, CHIAVE_SPESE);
    g.SegnaModifica = [this] { SegnaModificaFlag(); };
    // A cost does not alter the sale's total, but the revenue is that total less the costs, so the
    // totals have to be worked out again.
    g.RigaCambiata = [this](size_t) { CalcolaTotali(); };
    g.TotaliCambiati = [this] { CalcolaTotali(); };

    m_pulsanteNuovaSpesa = CreaPulsanteImmagine(pagina, ID_NUOVA_SPESA, 24);
    m_pulsanteEliminaSpesa = CreaPulsanteImmagine(pagina, ID_ELIMINA_SPESA, 26);
    wxBoxSizer* s = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* riga = new wxBoxSizer(wxHORIZONTAL);
    riga->Add(m_grigliaSpese, 1, wxEXPAND | wxALL, 2);
    wxBoxSizer* comandi = new wxBoxSizer(wxVERTICAL);
    comandi->Add(m_pulsanteNuovaSpesa, 0, wxEXPAND | wxALL, 7);
    comandi->Add(m_pulsanteEliminaSpesa, 0, wxEXPAND | wxALL, 7);
    riga->Add(comandi, 0, wxALL, 2);
    s->Add(riga, 1, wxEXPAND | wxALL, 2);
    // DopoTotali takes the presence of this first label as the sign that both exist, so nothing
    // may recompute the totals between these two lines.
    m_etichettaSpese = Grassetto(pagina, "0.00");
    m_etichettaRicavi = Grassetto(pagina, "0.00");
    wxBoxSizer* valori = new wxBoxSizer(wxHORIZONTAL);
    valori->Add(Didascalia(pagina, "Spese  "), 0, wxALL, 2);
    valori->Add(m_etichettaSpese, 1, wxALL, 2);
    valori->Add(Didascalia(pagina, "Ricavi  "), 0, wxALL, 2);
    valori->Add(m_etichettaRicavi, 1, wxALL, 2);
    s->Add(valori, 0, wxEXPAND | wxALL, 2);
    pagina->SetSizer(s);
    schede->AddPage(pagina, "Spese/Ricavi");

    // The edited cell is dealt with first and the grid refilled afterwards, so that the cells
    // depending on it, such as the totals, are shown again from the rows.
    m_grigliaSpese->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
        m_speseGriglia->CellaCambiata(e.GetRow(), e.GetCol());
        AggiornaSpese();
    });
    // The grid refills itself on these and puts its cursor where the user goes on; a
    // second refill would send the cursor back to the first row.
    m_grigliaSpese->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        // A key that Tasto does not take must be skipped, or the grid would never get it and
        // ordinary keys such as the arrows would stop working.
        if (m_speseGriglia->Tasto(e.GetKeyCode()))
            AbilitaEliminaSpesa();
        else
            e.Skip();
    });
    m_pulsanteNuovaSpesa->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_speseGriglia->NuovaRiga();
        AbilitaEliminaSpesa();
    });
    m_pulsanteEliminaSpesa->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_speseGriglia->EliminaRigaCorrente();
        AbilitaEliminaSpesa();
    });
}

void crvPanelOperazioniVendite::CostruisciAltriPulsanti(wxBoxSizer* pulsanti) {
    m_pulsanteCreaFattura = CreaPulsanteImmagine(this, ID_CREA_FATTURA, 58);
    pulsanti->Add(m_pulsanteCreaFattura, 0, wxALL, 2);
    pulsanti->AddStretchSpacer(1);
    m_pulsanteCreaFattura->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CreaFattura(); });
}

void crvPanelOperazioniVendite::AggiornaSpese() {
    // The model's callback is in place before the costs page is built, so a call may come when
    // there is no grid to fill.
    if (!m_speseGriglia)
        return;
    m_speseGriglia->Aggiorna();
    AbilitaEliminaSpesa();
}

void crvPanelOperazioniVendite::AbilitaEliminaSpesa() {
    // The second condition keeps the button off in a sale that is only viewed, even when it has
    // costs, because every refill passes through here.
    m_pulsanteEliminaSpesa->Enable(!m_righeSpese.IsEmpty() && m_speseGriglia->modificabile);
}

void crvPanelOperazioniVendite::SolaLetturaDocumento() {
    m_testoDataPagamento->SetEditable(false);
    // A sale only viewed does not change: no cost is added, edited or removed.
    m_grigliaSpese->EnableEditing(false);
    // Disabling the button alone would not last: the constructor ends with AggiornaSpese, and
    // AbilitaEliminaSpesa would enable it again if this flag were still true.
    m_speseGriglia->modificabile = false;
    m_pulsanteNuovaSpesa->Disable();
    m_pulsanteEliminaSpesa->Disable();
}

// --- loading ---

void crvPanelOperazioniVendite::CaricaDocumento() {
    // The header comes first because it creates m_aperta, which the row lists are then added to.
    CaricaTestata();
    CaricaRighe(crvSalvataggioVendita::Colonne(false), m_righe);
    CaricaPagamenti("pagamenti_vendite", "id_vendita");
    CaricaRighe(crvSalvataggioVendita::Colonne(true), m_righeSpese);
    // Called only once both lists are loaded, since the model works on sale rows and costs
    // together.
    m_modelloRighe.Collega();
    // Without a header there is no snapshot, and packages and revenue are then always worked out
    // from the rows. With one, these lists are what ColliInVigore and RicaviInVigore compare the
    // current rows with.
    if (m_aperta) {
        m_aperta->righe = Voci(m_righe);
        m_aperta->costi = Voci(m_righeSpese);
    }
    AggiornaSpese();
}

void crvPanelOperazioniVendite::CaricaTestata() {
    // The joins are inner, so the sale must point to an existing customer and an existing agent;
    // otherwise no row arrives, the fields stay as they were and no error is shown. The callback
    // reads columns by position: a new one belongs at the end, or the indexes must move with it.
    bool ok = m_db->Esegui(
        "SELECT vendite.numero,vendite.anno,vendite.id_cliente,clienti.ragione_sociale,"
        "vendite.data,vendite.testo_aggiuntivo,vendite.spese_spedizione,"
        "vendite.modalita_pagamento,vendite.totale_colli,vendite.data_pagamento,"
        "vendite.riferimento,vendite.id_agente,agenti.ragione_sociale,vendite.ricavi FROM "
        "vendite,clienti,agenti WHERE (vendite.id = ?) AND (vendite.id_cliente = clienti.id) "
        "AND (vendite.id_agente = agenti.id);",
        {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& r) {
            m_testoNumero->SetValue(r.TestoEsatto(0));
            m_testoAnno->SetValue(r.TestoEsatto(1));
            ImpostaCaricati(r.TestoEsatto(0), r.TestoEsatto(1));
            ImpostaParte(r.TestoEsatto(2), r.TestoEsatto(3));
            m_testoData->SetValue(ConvertiDataDaIso(r.TestoEsatto(4)));
            m_testoAggiuntivo->SetValue(r.TestoEsatto(5));
            m_testoSpeseSpedizione->SetValue(r.TestoEsatto(6));
            m_testoModalitaPagamento->SetValue(r.TestoEsatto(7));
            m_testoColli->SetValue(r.TestoEsatto(8));
            m_testoDataPagamento->SetValue(ConvertiDataDaIso(r.TestoEsatto(9)));
            m_testoRiferimento->SetValue(r.TestoEsatto(10));
            ImpostaAgente(r.TestoEsatto(11), r.TestoEsatto(12));
            // Packages are read twice, as text for the field and as a number here. The two empty
            // lists are filled by CaricaDocumento after the rows have been read.
            m_aperta = Aperta{r.Importo(8), r.Importo(13), {}, {}};
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella vendite: ",
                                       m_db->UltimoErrore());
}

// Serves both lists: the column set passed in decides which table is read and how a record becomes
// a row. Rows are appended, so the array is expected to be empty.
void crvPanelOperazioniVendite::CaricaRighe(const crvColonneRiga& colonne,
                                            arrayRigheVendite& righe) {
    const wxString tabella = colonne.Tabella();
    // The rows are read whatever became of the header.
    bool ok = m_db->Esegui(
        colonne.Seleziona(), {crvNumeri::LeggiIntero(m_idDocumento)}, [&](const crvRigaDb& v) {
            RigaVendita r;
            colonne.Leggi(v, r);
            // The total is worked out again from quantity, price and the two discounts, whatever
            // the record gave: 3 pieces at 1.25 without discounts make 3.75.
            auto t = crvAritmeticaRighe(crvAritmeticaRighe::QUATTRO_DECIMALI)
                         .Totale(r.quantita.Valore(), r.prezzo_unitario.Valore(), r.sconto.Valore(),
                                 r.sconto2.Valore());
            // When the arithmetic yields no result the row is still loaded, with a total of zero.
            r.totale = t ? *t : 0;
            righe.Add(r);
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la lettura della tabella " + tabella + ": ",
                                       m_db->UltimoErrore());
}

// --- rows and their costs ---

void crvPanelOperazioniVendite::PreparaProdotto(crvRigaDocumento& p) {
    if (m_modo == MODO_VISUALIZZA)
        return;
    // The product's cost row, with the VAT the warehouse grid shows for it.
    int r = m_magazzino->Griglia()->GetGridCursorRow();
    // The price of the cost row is the product's average cost, not its selling price. The VAT is
    // read from the warehouse row under the cursor; with no cursor row the index is negative and
    // 22% is used.
    RigaVendita c = RigaCosto(
        p, p.costo_medio,
        r >= 0 ? crvNumeri::LeggiReale(m_magazzino->Griglia()->GetCellValue(r, COL_IVA_MAGAZZINO))
               : 22.0);
    // The cost goes through the model and not straight into m_righeSpese, because the model is
    // what keeps costs and sale rows together.
    m_modelloRighe.Prenota(c);
}

// Looks the product up by the row's code, description and batch. When nothing matches, `c` is left
// untouched and the result is false; should several records match, the last one read stays.
bool crvPanelOperazioniVendite::CostoProdotto(const crvRigaDocumento& riga, RigaVendita& c) {
    bool trovato = false;
    bool ok = m_db->Esegui(
        "SELECT codice_barre,codice,descrizione,unita_misura_standard,costo_medio,iva_perc,lotto "
        "FROM magazzino WHERE " +
            crvChiaveMagazzino::Condizione() + ";",
        crvChiaveMagazzino::Parametri(riga.codice, riga.descrizione, riga.lotto),
        [&](const crvRigaDb& r) {
            crvRigaDocumento prodotto;
            prodotto.codice_barre = r.TestoEsatto(0);
            prodotto.codice = r.TestoEsatto(1);
            prodotto.descrizione = r.TestoEsatto(2);
            prodotto.unita_misura = r.TestoEsatto(3);
            prodotto.lotto = r.TestoEsatto(6);
            c = RigaCosto(prodotto, r.Importo(4), r.Importo(5));
            trovato = true;
            return true;
        });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto: ",
                                       m_db->UltimoErrore());
    return trovato;
}

void crvPanelOperazioniVendite::DopoCella(int riga, int colonna) {
    // A product found by its code or barcode brings its cost row, the same one each
    // time the row names a product again.
    if ((colonna != COL_CODICE && colonna != COL_CODICE_BARRE) || !m_righe.IsIndice(riga))
        return;
    RigaVendita costo;
    // If the warehouse has no such product, the cost already beside the row is left as it is.
    if (!CostoProdotto(m_righe[riga], costo))
        return;
    // The cost is set by the index of its sale row, not appended, so naming another product
    // replaces the cost instead of adding a second one.
    m_modelloRighe.ImpostaCosto(static_cast<size_t>(riga), costo);
    CalcolaTotali();
}

// Adds up the amounts as displayed, so that the label agrees with the column above it: two costs
// of 1.004 appear as 1.00 each and give 2.00, where the exact sum would round to 2.01. Before the
// costs grid exists the result is 0.
double crvPanelOperazioniVendite::Costi() const {
    return m_speseGriglia ? m_speseGriglia->SommaMostrata(CAMPO_TOTALE_IVATO) : 0;
}

// Gives the stored packages while the rows match the snapshot, and nothing for a new sale or one
// stored without them. The comparison is made afresh at each call, so putting a row's old values
// back brings the stored number back too.
std::optional<double> crvPanelOperazioniVendite::ColliInVigore() const {
    if (!m_aperta || !m_aperta->colli || Voci(m_righe) != m_aperta->righe)
        return std::nullopt;
    return m_aperta->colli;
}

std::optional<double> crvPanelOperazioniVendite::RicaviInVigore() const {
    // VociComeAperte answers for the sale's own side; the costs are compared here because the
    // shared editor does not know them.
    if (!m_aperta || !m_aperta->ricavi || !VociComeAperte() ||
        Voci(m_righeSpese) != m_aperta->costi)
        return std::nullopt;
    return m_aperta->ricavi;
}

void crvPanelOperazioniVendite::DopoTotali(const crvTotaliDocumento& totali) {
    // Totals may be computed while the window is still being built, before these controls exist.
    if (!m_testoColli || !m_etichettaSpese || !m_speseGriglia)
        return;
    // The packages follow the rows, the revenue is the total shown less the costs; a
    // stored sale shows those it was saved with until one of them changes.
    const auto colli = ColliInVigore();
    // The stored number is a real one but is shown whole: 3.0 appears as 3.
    m_testoColli->SetValue(colli ? wxString::Format("%ld", static_cast<long>(*colli))
                                 : SommaColli());
    const double costi = Costi();
    const auto ricavi = RicaviInVigore();
    crvTestoEtichetta::Imposta(m_etichettaSpese, crvNumeri::Formatta2f(costi));
    // For example, a total of 122.00 with costs of 50.00 shows 72.00; costs above the total give a
    // negative revenue.
    crvTestoEtichetta::Imposta(m_etichettaRicavi,
                               crvNumeri::Formatta2f(ricavi ? *ricavi : totali.Totale() - costi));
}

// --- saving, the invoice ---

crvTestataVendita crvPanelOperazioniVendite::Testata() const {
    // Both the save and the invoice start from this header, so a field added here reaches both. It
    // reads the controls, hence the unsaved changes as well.
    crvTestataVendita t;
    RiempiTestataCliente(t, m_testoNumero->GetValue(), m_testoAnno->GetValue());
    t.importoSaldato = SaldatoDaSalvare();
    // The revenue the file holds stays as it was, to its last digit, until what it
    // comes from changes.
    const auto ricavi = RicaviInVigore();
    // The difference is brought to the cent because floating point can leave further digits:
    // 122.00 less 50.10 has to be stored as 71.90.
    t.ricavi = ricavi ? *ricavi : ImportoAlCentesimo(Totali().Totale() - Costi());
    t.colli = m_testoColli->GetValue();
    t.dataPagamentoIso = m_testoDataPagamento->LeggiDataIso();
    t.idAgente = m_etichettaCodiceAgente->GetLabel();
    // Empty unless an invoice was made from this editor; after that, the next save carries the
    // mark along with the sale.
    t.fattura = m_segnoFattura;
    return t;
}

bool crvPanelOperazioniVendite::ScriviDocumento(const wxString& numero, const wxString& anno) {
    crvTestataVendita t = Testata();
    // The number and year handed over by the save take the place of those Testata has just read
    // from the fields.
    t.numero = numero;
    t.anno = anno;
    return crvSalvataggioVendita::Salva(*m_db, t, m_idDocumento, m_righe, m_righeSpese,
                                        m_pagamenti);
}

void crvPanelOperazioniVendite::CreaFattura() {
    // "-1" is the id that stands for no customer chosen.
    const bool cliente = GetIdParte() != "-1";
    if (!cliente)
        wxMessageBox(m_descrizione.parte.testoMancante, m_descrizione.parte.titoloMancante,
                     wxOK | wxCENTRE);
    // Done even when the customer is missing, and in any case before Testata reads the header for
    // the invoice.
    SpeseVuoteAZero("0");
    if (!cliente)
        return;
    // A second invoice of the same sale only when the user asks for it.
    const wxString segno = !m_segnoFattura.empty()
                               ? m_segnoFattura
                               : crvFatturaDaVendita::SegnoSalvato(*m_db, m_idDocumento);
    // "No" is the default button, so that pressing Enter by habit does not create a second
    // invoice.
    if (!segno.empty() && !crvDomandaSiNo::Si("La prefattura e' gia stata fatturata (" + segno +
                                                  ").\nCreare un'altra fattura?",
                                              "Richiesta conferma", wxNO_DEFAULT))
        return;
    crvFatturaDaVendita::Risultato r;
    // On a failure its box has been shown and nothing is stored.
    if (!crvFatturaDaVendita::Crea(*m_db, Testata(), m_idDocumento, m_righe, r))
        return;
    // Set only after Crea has succeeded: the next "Crea fattura" then asks for confirmation, and
    // the next save writes the mark.
    m_segnoFattura = crvFatturaDaVendita::Segno(r.numero, r.anno);
    wxMessageBox(wxString::Format("Creata la fattura %ld/%ld", r.numero, r.anno),
                 wxMessageBoxCaptionStr, wxOK | wxCENTRE);
}

void crvPanelOperazioniVendite::Chiudi() {
    m_framePrincipale->ChiudiPanelOperazioniVenditeDaVendite();
}

void crvPanelOperazioniVendite::ApriSceltaParte() {
    m_framePrincipale->ApriPanelClientiDaOperazioniVendite();
}

// --- printing ---

std::vector<crvRigaDocumento> crvPanelOperazioniVendite::RigheStampa() const {
    // Copies the rows as plain document rows, so the printout works on its own list and leaves
    // m_righe alone.
    return {m_righe.Righe().begin(), m_righe.Righe().end()};
}

// Gathers the data through the same getters that read the window, so a sale printed before saving
// shows its current changes. Costs and revenue are not passed on.
crvDatiStampaFattura crvPanelOperazioniVendite::DatiStampa() const {
    crvDatiStampaFattura d;
    d.numero = GetNumero();
    d.anno = GetAnno();
    d.idCliente = GetIdParte();
    d.data = GetData();
    d.righe = RigheStampa();
    d.imponibile = GetImponibile();
    d.speseSpedizione = GetSpeseSpedizione();
    d.testoAggiuntivo = GetTestoAggiuntivo();
    d.iva = GetIva();
    d.totale = GetTotale();
    d.modalitaPagamento = GetModalitaPagamento();
    d.colli = GetColli();
    d.riferimento = GetRiferimento();
    return d;
}

void crvPanelOperazioniVendite::StampaDocumento() {
    // The printout lives on the stack, so it is gone once this method returns and must not be kept
    // by Stampa.
    crvPrintoutVendita stampa("Printout Prefattura", DatiStampa(), m_db);
    crvStampante::Stampa(this, stampa);
}

wxString crvPanelOperazioniVendite::GetColli() const {
    return m_testoColli->GetValue();
}
wxString crvPanelOperazioniVendite::GetRiferimento() const {
    return m_testoRiferimento->GetValue();
}
