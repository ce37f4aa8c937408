/*
 * Holds, for each kind of document, the choices by which the shared editor, rows grid, warehouse
 * search, totals and save differ from one kind to another. Di builds the table once, turning the
 * lines (one choice across all kinds) into one Tipo per kind, and checks which choices are marked
 * PROPRIO. The methods of Tipo then translate those choices for their users: Applica sets up the
 * rows grid, Forma the search, Totali the arithmetic, and the Colonna methods name the stored
 * columns. A choice marked PROPRIO is left to the kind's own code.
 */
#include "documents/crvTipiDocumento.h"
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvGrigliaRigheDocumento.h"
#include "documents/purchases/crvSalvataggioOrdineFornitore.h"
#include "documents/purchases/crvSalvataggioUscita.h"
#include "documents/sales/crvSalvataggioDDT.h"
#include "documents/sales/crvSalvataggioFVS.h"
#include "documents/sales/crvSalvataggioFattura.h"
#include "documents/sales/crvSalvataggioNotaVendita.h"
#include "documents/sales/crvSalvataggioOrdineCliente.h"
#include "documents/sales/crvSalvataggioPreventivo.h"
#include "documents/sales/crvSalvataggioScontrino.h"
#include "documents/sales/crvSalvataggioVendita.h"
#include <wx/debug.h>
#include <vector>

namespace {
// One line of the table: one choice, with a value (or PROPRIO) for each kind, in the
// order of the columns. A line with a value more or less does not compile.
template <class T> struct Linea {
    // Each argument becomes a crvVoce<T> by itself, so one line can mix values of T with PROPRIO.
    template <class... A> Linea(A... a) : v{crvVoce<T>(a)...} {
        static_assert(sizeof...(A) == crvTipiDocumento::DOCUMENTI,
                      "one value for each kind of document");
    }
    crvVoce<T> v[crvTipiDocumento::DOCUMENTI];
};

// The error words of the header update of save S, whose header is H.
template <class S, class H> wxString Testata() {
    // Builds the update from an empty header and id 0 just to take its error words, so they are
    // written in one place, the save itself.
    return S::AggiornaTestata(H(), 0).testoErrore;
}
} // namespace

// A column's position is the numeric value of its Documento, because the loop below pairs v[i]
// with static_cast<Documento>(i). A new kind or a changed order in the enum means moving the
// values in every line, in NOMI too. `documento` indexes the vector unchecked, so it must be one
// of the kinds, not DOCUMENTI. The reference returned stays valid, as the vector is static and
// const.
const crvTipiDocumento::Tipo& crvTipiDocumento::Di(Documento documento) {
    // clang-format off
    // Columns:                             invoice           FVS               delivery note     pro-forma sale    sales note        receipt           quote             customer order    supply            outgoing doc.     supplier order
    static const Linea<Schermo> SCHERMO =  {PAGINE,           PAGINE,           PAGINE,           PAGINE,           SCHERMO_PROPRIO,  SCHERMO_PROPRIO,  PAGINE,           PAGINE,           GRIGLIA_PROPRIA,  PAGINE,           PAGINE};
    // PROPRIO here belongs to the sales note and the receipt, the two kinds with SCHERMO_PROPRIO;
    // the check below refuses it for the others, the supply included.
    static const Linea<Pagamenti> PAGAMENTI =
                                           {RATE_E_CONTANTI,  PAGINA_VUOTA,     SENZA_PAGAMENTI,  RATE_E_CONTANTI,  PROPRIO,          PROPRIO,          SENZA_PAGAMENTI,  SENZA_PAGAMENTI,  RATE,             RATE,             SENZA_PAGAMENTI};
    // The rows grid.
    static const Linea<double> IVA_CELLA_VUOTA =
                                           {22.0,             20.0,             20.0,             22.0,             PROPRIO,          PROPRIO,          20.0,             20.0,             PROPRIO,          22.0,             20.0};
    // Kept apart from the line above because the two can differ within one kind: FVS has 20 for an
    // empty cell and 22 for a new row, and so has the quote.
    static const Linea<double> IVA_NUOVA_RIGA =
                                           {22.0,             22.0,             20.0,             22.0,             PROPRIO,          PROPRIO,          22.0,             20.0,             22.0,             22.0,             20.0};
    // A third rate of its own: the pro-forma sale has 21 here against 22 in both lines above, and
    // the outgoing document 20 against 22. Applica copies the three into three separate members of
    // the grid.
    static const Linea<double> IVA_RIGA_TAB =
                                           {22.0,             22.0,             20.0,             21.0,             PROPRIO,          PROPRIO,          22.0,             20.0,             PROPRIO,          20.0,             20.0};
    static const Linea<IvaProdotto> IVA_CODICE =
                                           {IVA_22,           IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO, IVA_22,           PROPRIO,          PROPRIO,          IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO, PROPRIO,          IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO};
    // Not the same as IVA_CODICE: FVS takes the product's rate there and 22 here, and the supply
    // leaves that choice to its own grid but makes this one. Applica does not pass this line on;
    // IvaDalMagazzino reads it.
    static const Linea<IvaProdotto> IVA_MAGAZZINO =
                                           {IVA_22,           IVA_22,           IVA_DEL_PRODOTTO, IVA_22,           PROPRIO,          PROPRIO,          IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO, IVA_DEL_PRODOTTO};
    static const Linea<Confronto> CONFRONTO =
                                           {CODICE_MODELLO,   CODICE_MODELLO,   CODICE_ESATTO,    CODICE_MODELLO,   PROPRIO,          PROPRIO,          CODICE_MODELLO,   CODICE_MODELLO,   PROPRIO,          ESATTO_NOCASE,    ESATTO_NOCASE};
    static const Linea<Prezzo> PREZZO_CODICE =
                                           {PREZZO_LISTINO,   PREZZO_LISTINO,   PREZZO_LISTINO,   PREZZO_LISTINO,   PROPRIO,          PROPRIO,          PREZZO_LISTINO,   PREZZO_LISTINO,   PROPRIO,          COSTO_MEDIO,      COSTO_ACQUISTO};
    // CONTROLLATA and CONTROLLO_BREVE both check the stock; they differ only in
    // istruzioneNellErrore, which Applica sets for the first alone.
    static const Linea<Giacenza> GIACENZA =
                                           {CONTROLLATA,      CONTROLLO_BREVE,  NON_CONTROLLATA,  CONTROLLATA,      PROPRIO,          PROPRIO,          CONTROLLO_BREVE,  NON_CONTROLLATA,  NON_CONTROLLATA,  CONTROLLATA,      NON_CONTROLLATA};
    // Used twice: by Applica for the grid's rows and by Totali for summed VAT. A change here can
    // therefore move a document's totals as well as its rows.
    static const Linea<Arrotondamento> ARROTONDAMENTO =
                                           {QUATTRO_DECIMALI, QUATTRO_DECIMALI, NON_ARROTONDATO,  QUATTRO_DECIMALI, PROPRIO,          PROPRIO,          NON_ARROTONDATO,  NON_ARROTONDATO,  NON_ARROTONDATO,  QUATTRO_DECIMALI, NON_ARROTONDATO};
    // The save checks the delivery dates of every kind that has them.
    static const Linea<Consegna> CONSEGNA ={SENZA_CONSEGNA,   SENZA_CONSEGNA,   SENZA_CONSEGNA,   SENZA_CONSEGNA,   SENZA_CONSEGNA,   SENZA_CONSEGNA,   SENZA_CONSEGNA,   CON_CONSEGNA,     SENZA_CONSEGNA,   SENZA_CONSEGNA,   CON_CONSEGNA};
    // The totals.
    static const Linea<IvaTotali> IVA_TOTALI =
                                           {IVA_PER_RIGA,     IVA_SOMMATA,      IVA_SOMMATA,      IVA_PER_RIGA,     SENZA_IVA,        SENZA_IVA,        IVA_SOMMATA,      IVA_SOMMATA,      IVA_SOMMATA,      IVA_PER_RIGA,     IVA_SOMMATA};
    // Only the supply puts VAT on the shipping cost; Totali turns this choice into a rate of 22,
    // or 0 for the other kinds.
    static const Linea<IvaSpese> IVA_SPESE =
                                           {SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_SENZA_IVA,  SPESE_AL_22,      SPESE_SENZA_IVA,  SPESE_SENZA_IVA};
    // Decides which columns the Colonna methods name. IMPONIBILE_SPESE uses the same two columns
    // as IMPONIBILE_TOTALE, but makes SpeseNellImponibile true.
    static const Linea<TotaliSalvati> TOTALI_SALVATI =
                                           {IMPONIBILE_TOTALE,IMPONIBILE_TOTALE,IMPONIBILE_TOTALE,IMPONIBILE_TOTALE,TOTALE_IE,        TOTALE,           IMPONIBILE_TOTALE,SENZA_TOTALI,     IMPONIBILE_SPESE, IMPONIBILE_TOTALE,SENZA_TOTALI};
    static const Linea<SaldatoSalvato> SALDATO_SALVATO =
                                           {SALDATO,          SENZA_SALDATO,    SENZA_SALDATO,    SALDATO,          SENZA_SALDATO,    SENZA_SALDATO,    SENZA_SALDATO,    SENZA_SALDATO,    SALDATO,          SALDATO,          SENZA_SALDATO};
    // The warehouse search.
    static const Linea<FiltroBarre> FILTRO =
                                           {FILTRO_BARRE,     SENZA_BARRE,      FILTRO_BARRE,     FILTRO_BARRE,     PROPRIO,          PROPRIO,          SENZA_BARRE,      SENZA_BARRE,      FILTRO_BARRE,     FILTRO_BARRE,     SENZA_BARRE};
    // CON_FILTRO and CASELLE_SEMPRE both show the boxes in Forma; CaselleSenzaFiltri is what tells
    // them apart, and it holds for the invoice alone.
    static const Linea<Caselle> CASELLE =  {CASELLE_SEMPRE,   SENZA_CASELLE,    CON_FILTRO,       CON_FILTRO,       PROPRIO,          PROPRIO,          CON_FILTRO,       CON_FILTRO,       CON_FILTRO,       CON_FILTRO,       CON_FILTRO};
    static const Linea<PrimaColonna> PRIMA_COLONNA =
                                           {COLONNA_BARRE,    PRIMA_VUOTA,      COLONNA_BARRE,    COLONNA_BARRE,    PROPRIO,          PROPRIO,          PRIMA_VUOTA,      COLONNA_BARRE,    COLONNA_BARRE,    COLONNA_BARRE,    PRIMA_VUOTA};
    static const Linea<SestaColonna> SESTA_COLONNA =
                                           {COLONNA_MEDIO,    SESTA_VUOTA,      COLONNA_MEDIO,    COLONNA_MEDIO,    PROPRIO,          PROPRIO,          COLONNA_MEDIO,    COLONNA_MEDIO,    COLONNA_MEDIO,    COLONNA_MEDIO,    COLONNA_MEDIO};
    // One choice sets two flags in Forma: LISTINO gives colonnaListino only, LISTINI_1_2_3 gives
    // conListini as well, SENZA_LISTINO neither.
    static const Linea<Listini> LISTINI =  {LISTINO,          LISTINO,          LISTINO,          LISTINO,          PROPRIO,          PROPRIO,          LISTINO,          SENZA_LISTINO,    LISTINI_1_2_3,    LISTINO,          SENZA_LISTINO};
    static const Linea<Apertura> APERTURA ={RICERCA_VUOTA,    RICERCA_PIENA,    RICERCA_PIENA,    RICERCA_VUOTA,    PROPRIO,          PROPRIO,          RICERCA_VUOTA,    RICERCA_PIENA,    RICERCA_VUOTA,    RICERCA_VUOTA,    RICERCA_PIENA};
    static const Linea<UscitaRighe> USCITA_RIGHE =
                                           {FILTRI_RESTANO,   AZZERA_FILTRI,    AZZERA_FILTRI,    FILTRI_RESTANO,   PROPRIO,          PROPRIO,          FILTRI_RESTANO,   AZZERA_FILTRI,    FILTRI_RESTANO,   FILTRI_RESTANO,   AZZERA_FILTRI};
    static const Linea<CodiceDigitato> CODICE_DIGITATO =
                                           {SOLO_IN_RIGA,     IN_FILTRO,        SOLO_IN_RIGA,     SOLO_IN_RIGA,     PROPRIO,          PROPRIO,          SOLO_IN_RIGA,     IN_FILTRO,        SOLO_IN_RIGA,     SOLO_IN_RIGA,     IN_FILTRO};
    // The save.
    static const Linea<NumeroVuoto> NUMERO_VUOTO =
                                           {NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_PROPOSTO,  NUMERO_RICHIESTO, NUMERO_PROPOSTO,  NUMERO_PROPOSTO};
    // Holds the addresses of functions, not texts: a kind's statement is built only when its
    // function is called. The order is that of the columns above, one kind a line, and PROPRIO
    // stands in the supply's place.
    static const Linea<TestoTestata> AGGIORNAMENTO_TESTATA = {
        &Testata<crvSalvataggioFattura, crvTestataFattura>,
        &Testata<crvSalvataggioFVS, crvTestataFattura>,
        &Testata<crvSalvataggioDDT, crvTestataDDT>,
        &Testata<crvSalvataggioVendita, crvTestataVendita>,
        &Testata<crvSalvataggioNotaVendita, crvTestataNotaVendita>,
        &Testata<crvSalvataggioScontrino, crvTestataScontrino>,
        &Testata<crvSalvataggioPreventivo, crvTestataPreventivo>,
        &Testata<crvSalvataggioOrdineCliente, crvTestataOrdineCliente>,
        PROPRIO,
        &Testata<crvSalvataggioUscita, crvTestataUscita>,
        &Testata<crvSalvataggioOrdineFornitore, crvTestataOrdineFornitore>};
    static const Linea<ControlloNumero> CONTROLLO_NUMERO =
                                           {NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_UNICO,     NUMERO_RIPETIBILE,NUMERO_UNICO,     NUMERO_UNICO};
    static const Linea<Parte> PARTE =      {CLIENTE,          CLIENTE,          CLIENTE,          CLIENTE,          CLIENTE,          SENZA_PARTE,      CLIENTE,          CLIENTE,          FORNITORE,        FORNITORE,        FORNITORE};
    static const Linea<Agente> AGENTE =    {CON_AGENTE,       CON_AGENTE,       SENZA_AGENTE,     CON_AGENTE,       SENZA_AGENTE,     SENZA_AGENTE,     SENZA_AGENTE,     SENZA_AGENTE,     SENZA_AGENTE,     SENZA_AGENTE,     SENZA_AGENTE};
    static const Linea<OkInVisualizza> OK_IN_VISUALIZZA =
                                           {ESCE,             ESCE,             ESCE,             ESCE,             ESCE,             ESCE,             ESCE,             ESCE,             CONTROLLA_ED_ESCE,ESCE,             ESCE};
    // A plain array, so the count of names is not checked as in a Linea: a missing name would
    // compile and leave a null pointer at the end, which the messages below would then use.
    static const char* const NOMI[DOCUMENTI] = {
        "fattura",    "FVS",            "DDT",       "vendita", "nota di vendita", "scontrino",
        "preventivo", "ordine cliente", "fornitura", "uscita",  "ordine fornitore"};
    // clang-format on

    static const std::vector<Tipo> tipi = [] {
        std::vector<Tipo> t;
        // The values fill Tipo by position, so they must follow the order of its fields. The
        // compiler would not notice two lines of the same type swapped, such as the three VAT
        // rates.
        for (int i = 0; i < DOCUMENTI; ++i) {
            // clang-format off
            t.push_back({static_cast<Documento>(i), NOMI[i], SCHERMO.v[i], PAGAMENTI.v[i],
                         IVA_CELLA_VUOTA.v[i], IVA_NUOVA_RIGA.v[i], IVA_RIGA_TAB.v[i],
                         IVA_CODICE.v[i], IVA_MAGAZZINO.v[i], CONFRONTO.v[i],
                         PREZZO_CODICE.v[i],
                         GIACENZA.v[i], ARROTONDAMENTO.v[i], CONSEGNA.v[i], IVA_TOTALI.v[i],
                         IVA_SPESE.v[i],
                         TOTALI_SALVATI.v[i], SALDATO_SALVATO.v[i], FILTRO.v[i],
                         CASELLE.v[i], PRIMA_COLONNA.v[i], SESTA_COLONNA.v[i], LISTINI.v[i],
                         APERTURA.v[i], USCITA_RIGHE.v[i], CODICE_DIGITATO.v[i],
                         NUMERO_VUOTO.v[i], AGGIORNAMENTO_TESTATA.v[i], CONTROLLO_NUMERO.v[i],
                         PARTE.v[i], AGENTE.v[i], OK_IN_VISUALIZZA.v[i]});
            // clang-format on
            // A kind with a screen of its own makes every choice itself; a kind on
            // the shared pages makes none of the page's and the search's, and only a
            // kind with a rows grid of its own may make that grid's.
            const Tipo& k = t.back();
            // The nine choices of the page and the search. They are PROPRIO all together or not at
            // all, depending on the kind's screen.
            const bool pagina[] = {
                k.pagamenti.proprio,    k.filtroBarre.proprio,  k.caselle.proprio,
                k.primaColonna.proprio, k.sestaColonna.proprio, k.listini.proprio,
                k.apertura.proprio,     k.uscitaRighe.proprio,  k.codiceDigitato.proprio};
            // The nine choices of the rows grid, where a kind with GRIGLIA_PROPRIA may mix: the
            // supply marks five as PROPRIO and gives values for the other four, among them the VAT
            // of a new row and the stock check.
            const bool righe[] = {
                k.ivaCellaVuota.proprio, k.ivaNuovaRiga.proprio, k.ivaRigaTab.proprio,
                k.ivaCodice.proprio,     k.ivaMagazzino.proprio, k.confronto.proprio,
                k.prezzoCodice.proprio,  k.giacenza.proprio,     k.arrotondamento.proprio};
            // True for the sales note and the receipt. The test of `proprio` comes first because
            // only a choice that is not PROPRIO has a value to compare.
            const bool suo = !k.schermo.proprio && k.schermo.valore == SCHERMO_PROPRIO;
            // An equality, so it catches both mistakes: PROPRIO in a kind on the shared pages, and
            // a plain value in a kind with its own screen, where nothing would use it.
            for (bool p : pagina)
                wxASSERT_MSG(p == suo, wxString("crvTipiDocumento: the column of ") + k.nome +
                                           " marks PROPRIO a choice of the shared pages");
            // With its own screen each of the nine must be PROPRIO; otherwise PROPRIO passes only
            // under GRIGLIA_PROPRIA, and a plain value passes for any kind.
            for (bool p : righe)
                wxASSERT_MSG(suo ? p : !p || k.schermo.valore == GRIGLIA_PROPRIA,
                             wxString("crvTipiDocumento: the column of ") + k.nome +
                                 " marks PROPRIO a choice of the shared rows grid, or misses "
                                 "one of its own screen");
            // The two checks above read schermo.valore, so the screen itself must always be given
            // as a value.
            wxASSERT_MSG(!k.schermo.proprio, "crvTipiDocumento: the screen is never PROPRIO");
        }
        return t;
    }();
    return tipi[documento];
}

// Reports a choice that shared code asked for although the kind marks it PROPRIO; `scelta` is the
// name of the choice as the message shows it.
void crvTipiDocumento::Tipo::Proprio(const char* scelta) const {
    wxFAIL_MSG(wxString("crvTipiDocumento: the ") + nome + " makes the choice \"" + scelta +
               "\" itself, and the shared editor asked for it");
}

// Copies the choices into the grid's members one by one. For the sales note and the receipt all of
// them are PROPRIO, so nothing is written; for the supply only the VAT of a new row, the stock
// check and the rounding are.
void crvTipiDocumento::Tipo::Applica(crvGrigliaRigheDocumento& g) const {
    // A kind with a rows grid of its own makes the choices it marks PROPRIO: the
    // grid's members keep what that grid sets.
    if (!ivaCellaVuota.proprio)
        g.ivaPredefinita = ivaCellaVuota.valore;
    if (!ivaNuovaRiga.proprio)
        g.ivaNuovaRiga = ivaNuovaRiga.valore;
    if (!ivaRigaTab.proprio)
        g.ivaRigaTab = ivaRigaTab.valore;
    if (!ivaCodice.proprio)
        g.ivaDalProdotto = ivaCodice.valore == IVA_DEL_PRODOTTO;
    // Three choices become two flags: CODICE_MODELLO gives false and false, CODICE_ESATTO true and
    // false, ESATTO_NOCASE true and true. Both are set together, so no flag of an earlier kind is
    // left behind.
    if (!confronto.proprio) {
        g.codiceEsatto = confronto.valore != CODICE_MODELLO;
        g.maiuscoleLibere = confronto.valore == ESATTO_NOCASE;
    }
    // Gives the name of the product column the price comes from. The list price is the fallback,
    // so a new value of Prezzo would silently use it until it gets a branch here.
    if (!prezzoCodice.proprio)
        g.prezzoProdotto = prezzoCodice.valore == COSTO_MEDIO      ? "costo_medio"
                           : prezzoCodice.valore == COSTO_ACQUISTO ? "costo_acquisto"
                                                                   : "prezzo_listino";
    if (!giacenza.proprio) {
        // Anything but NON_CONTROLLATA checks. FVS, with CONTROLLO_BREVE, gets true here and false
        // on the next line.
        g.controllaGiacenza = giacenza.valore != NON_CONTROLLATA;
        g.istruzioneNellErrore = giacenza.valore == CONTROLLATA;
    }
    if (!arrotondamento.proprio)
        g.arrotondamento = arrotondamento.valore == QUATTRO_DECIMALI
                               ? crvAritmeticaRighe::QUATTRO_DECIMALI
                               : crvAritmeticaRighe::NON_ARROTONDATO;
}

// Meant for kinds on the shared search: the sales note and the receipt mark these choices PROPRIO
// and have no value to give. The text passed beside each choice is its name for the error message.
crvFormaRicerca crvTipiDocumento::Tipo::Forma() const {
    crvFormaRicerca f;
    f.filtroCodiceBarre = Valore(filtroBarre, "filtro codice barre") == FILTRO_BARRE;
    f.caselleListino = Valore(caselle, "caselle listino") != SENZA_CASELLE;
    f.colonnaCodiceBarre = Valore(primaColonna, "colonna 0") == COLONNA_BARRE;
    f.colonnaCostoMedio = Valore(sestaColonna, "colonna 6") == COLONNA_MEDIO;
    // Read once, as the two flags below both depend on it.
    const Listini l = Valore(listini, "listini");
    f.colonnaListino = l != SENZA_LISTINO;
    f.conListini = l == LISTINI_1_2_3;
    return f;
}

bool crvTipiDocumento::Tipo::CaselleSenzaFiltri() const {
    return Valore(caselle, "caselle listino") == CASELLE_SEMPRE;
}

bool crvTipiDocumento::Tipo::IvaDalMagazzino() const {
    return Valore(ivaMagazzino, "iva dal magazzino") == IVA_DEL_PRODOTTO;
}

// Totali calls this too, but only for kinds with summed VAT, none of which marks the rounding
// PROPRIO.
bool crvTipiDocumento::Tipo::QuattroDecimali() const {
    return Valore(arrotondamento, "arrotondamento") == QUATTRO_DECIMALI;
}

bool crvTipiDocumento::Tipo::DataConsegna() const {
    return Valore(consegna, "data consegna") == CON_CONSEGNA;
}

// The order of the tests matters. The sales note and the receipt stop at SENZA_IVA, before
// QuattroDecimali would ask for a rounding they mark PROPRIO. The invoice stops at IVA_PER_RIGA,
// so its four decimals do not count here. FVS, summed with QUATTRO_DECIMALI, becomes
// IVA_SOMMATA_A_QUATTRO_DECIMALI; the supply, summed and not rounded, becomes IVA_SOMMATA with a
// shipping rate of 22.
crvTotaliDocumento crvTipiDocumento::Tipo::Totali() const {
    const IvaTotali iva = Valore(ivaTotali, "iva dei totali");
    return crvTotaliDocumento(iva == SENZA_IVA      ? crvTotaliDocumento::SENZA_IVA
                              : iva == IVA_PER_RIGA ? crvTotaliDocumento::IVA_PER_RIGA
                              : QuattroDecimali()
                                  ? crvTotaliDocumento::IVA_SOMMATA_A_QUATTRO_DECIMALI
                                  : crvTotaliDocumento::IVA_SOMMATA,
                              Valore(ivaSpese, "iva delle spese") == SPESE_AL_22 ? 22 : 0);
}

// Names a column only for the kinds that store the taxable amount beside the total. The sales note
// also uses totale_ie, but as its total, so ColonnaTotale names it instead.
const char* crvTipiDocumento::Tipo::ColonnaImponibile() const {
    const TotaliSalvati t = Valore(totaliSalvati, "totali salvati");
    return t == IMPONIBILE_TOTALE || t == IMPONIBILE_SPESE ? "totale_ie" : "";
}

const char* crvTipiDocumento::Tipo::ColonnaTotale() const {
    // Lists every value and has no default, so a compiler that warns about unhandled enum values
    // can point out a new one.
    switch (Valore(totaliSalvati, "totali salvati")) {
    case IMPONIBILE_TOTALE:
    case IMPONIBILE_SPESE:
        return "totale_ic";
    case TOTALE_IE:
        return "totale_ie";
    case TOTALE:
        return "totale";
    case SENZA_TOTALI:
        break;
    }
    return "";
}

// Of all the kinds, the invoice, the pro-forma sale, the supply and the outgoing document store
// the paid amount.
const char* crvTipiDocumento::Tipo::ColonnaSaldato() const {
    return Valore(saldatoSalvato, "saldato salvato") == SALDATO ? "importo_saldato" : "";
}

// True for the supply alone. The column names do not show this difference, so code that works with
// the stored taxable amount has to ask here.
bool crvTipiDocumento::Tipo::SpeseNellImponibile() const {
    return Valore(totaliSalvati, "totali salvati") == IMPONIBILE_SPESE;
}
