#pragma once
// The eleven kinds of document side by side: every choice in which one kind's editor
// differs from another's (its screen, the payments page, the rows grid's VAT rates,
// code lookup and stock check, the rounding of rows and totals and which totals the
// header stores, the warehouse search's shape, when it is filled, what leaving the rows
// does to it and whether a typed code narrows it). The table itself is in
// crvTipiDocumento.cpp, one line per choice and one column per kind, so that a column
// reads as the kind's row and a line shows at a glance how the FVS differs from the
// invoice. The save too: what an emptied number
// becomes, whether the number must be free, the party and agent it checks, what OK
// does in view mode.
//
// No choice has a default: a kind's editor names its kind in its description
// (crvDescrizioneDocumento), which cannot be built without one, and takes every
// choice from the table; a line of the table with a value missing does not compile.
// PROPRIO in the table says that the kind's own code makes that choice, not the
// shared editor: the receipt and the sales note lay out screens of their own, and
// the supply's rows grid (crvGrigliaRigheFornitura) computes its cells itself.
#include "documents/crvRicercaMagazzino.h"
#include "documents/crvTotaliDocumento.h"
#include <wx/string.h>

class crvGrigliaRigheDocumento;

// The table's mark for a choice the kind's own code makes (crvTipiDocumento::PROPRIO).
struct crvProprio {};

// One kind's value of one choice, or PROPRIO.
template <class T> struct crvVoce {
    constexpr crvVoce(T v) : valore(v), proprio(false) {}
    constexpr crvVoce(crvProprio) : valore(), proprio(true) {}
    T valore;
    bool proprio;
};

class crvTipiDocumento {
public:
    static constexpr crvProprio PROPRIO{};

    // The kinds, in the order of the table's columns.
    enum Documento {
        FATTURA,
        FVS,
        DDT,
        VENDITA,
        NOTA_VENDITA,
        SCONTRINO,
        PREVENTIVO,
        ORDINE_CLIENTE,
        FORNITURA,
        USCITA,
        ORDINE_FORNITORE,
        DOCUMENTI
    };

    // The screen: the shared pages (Generale, Dettaglio with the rows grid and the
    // warehouse search, the payments page), the same with a rows grid of the kind's
    // own (its controller derives from crvGrigliaRigheDocumento), or a screen the
    // kind lays out itself (crvPanelOperazioniDocumento::CostruisciSchermo).
    enum Schermo { PAGINE, GRIGLIA_PROPRIA, SCHERMO_PROPRIO };
    // The "Pagamenti" page: none; the page with its grid of five columns that
    // nothing fills (the FVS); the instalments with new and remove; the same and
    // "paid in cash".
    enum Pagamenti { SENZA_PAGAMENTI, PAGINA_VUOTA, RATE, RATE_E_CONTANTI };
    // The VAT rate a product brings into a row: its own, or 22 whatever it has.
    enum IvaProdotto { IVA_DEL_PRODOTTO, IVA_22 };
    // How a code or barcode typed in a row finds its product: the product whose code
    // it is, ASCII letters in either case, or where none has it the text as a LIKE
    // pattern ('%' and '_' are wildcards); the whole text, exactly; the whole text,
    // ASCII letters in either case.
    enum Confronto { CODICE_MODELLO, CODICE_ESATTO, ESATTO_NOCASE };
    // The product's price a row found by its code takes.
    enum Prezzo { PREZZO_LISTINO, COSTO_ACQUISTO, COSTO_MEDIO };
    // Whether a typed quantity is compared with the stock; and, when it is, whether
    // the box of a failed stock read after an edit names its statement, or (BREVE)
    // gives SQLite's message alone, as the check of the Tab key always does.
    enum Giacenza { CONTROLLATA, CONTROLLO_BREVE, NON_CONTROLLATA };
    // The values the rows grid computes: rounded to four decimals or not.
    enum Arrotondamento { QUATTRO_DECIMALI, NON_ARROTONDATO };
    // Whether the rows have a "Data consegna" cell (the orders'): a date kept as typed,
    // so a free text goes in, but a complete date must be on the calendar.
    enum Consegna { CON_CONSEGNA, SENZA_CONSEGNA };
    // The VAT total: each row's VAT rounded to cents before it is added, or summed
    // unrounded; or the rows bear none of their own (the receipt's prices hold it, the
    // sales note's none is due) and each row's amount is added as the row shows it.
    enum IvaTotali { IVA_PER_RIGA, IVA_SOMMATA, SENZA_IVA };
    // The shipping: no VAT on it, or 22 % summed with the rows' VAT (the supply's).
    enum IvaSpese { SPESE_SENZA_IVA, SPESE_AL_22 };
    // What the header stores of the totals, which an opened document shows and keeps
    // until what they come from changes: nothing (the orders); the taxable amount
    // without the shipping and the total (totale_ie, totale_ic); the same with the
    // shipping inside the taxable amount (the supply's); the total alone, in totale_ie
    // (the sales note's) or in totale (the receipt's).
    enum TotaliSalvati { SENZA_TOTALI, IMPONIBILE_TOTALE, IMPONIBILE_SPESE, TOTALE_IE, TOTALE };
    // Whether the header stores the instalments' settled amount (importo_saldato), which
    // an opened document shows and keeps until an instalment changes.
    enum SaldatoSalvato { SALDATO, SENZA_SALDATO };
    // The warehouse search: its barcode filter (the first field) or none.
    enum FiltroBarre { FILTRO_BARRE, SENZA_BARRE };
    // Its two price-list boxes ("Prod. a listino", "Prod. non a listino"): they
    // restrict the search always; only together with a filter text; there are none
    // (and the search never looks at `a_magazzino`).
    enum Caselle { CASELLE_SEMPRE, CON_FILTRO, SENZA_CASELLE };
    // Its grid's column 0: the barcode, or empty with the grid's own label.
    enum PrimaColonna { COLONNA_BARRE, PRIMA_VUOTA };
    // Its column 6: the average cost, or empty with the grid's own label.
    enum SestaColonna { COLONNA_MEDIO, SESTA_VUOTA };
    // After the average cost: the list price and an empty ninth column; the list
    // prices 1, 2 and 3; nothing (the grid ends with the average cost).
    enum Listini { LISTINO, LISTINI_1_2_3, SENZA_LISTINO };
    // Whether the grid lists every product as the editor opens (an editor built
    // hidden, only to print, never fills it), or stays empty until a filter changes.
    enum Apertura { RICERCA_PIENA, RICERCA_VUOTA };
    // Leaving the rows grid (it loses the keyboard focus) empties the filters, or
    // leaves them as they are.
    enum UscitaRighe { AZZERA_FILTRI, FILTRI_RESTANO };
    // A code typed in a row goes into the search's "Codice" filter, or stays in the
    // row only.
    enum CodiceDigitato { IN_FILTRO, SOLO_IN_RIGA };

    // The save.
    // An emptied number or year: a new document takes the proposed number and the
    // current year, a stored one is refused (its header keeps both), with the box
    // its header update shows; or the kind's own checks refuse it in every mode.
    enum NumeroVuoto { NUMERO_PROPOSTO, NUMERO_RICHIESTO };
    // Whether a number must be free in its year, or is the supplier's own and may
    // repeat.
    enum ControlloNumero { NUMERO_UNICO, NUMERO_RIPETIBILE };
    // Who the document is made out to, and whether it names an agent: one chosen must
    // still be there when the document is written.
    enum Parte { CLIENTE, FORNITORE, SENZA_PARTE };
    enum Agente { CON_AGENTE, SENZA_AGENTE };
    // OK in view mode: back to the list at once, or only once the checks pass.
    enum OkInVisualizza { ESCE, CONTROLLA_ED_ESCE };
    // The words of the box of a failed header update ("Errore durante l'aggiornamento
    // della fattura (statement): "), as the kind's save writes them.
    typedef wxString (*TestoTestata)();

    // One kind's column of the table.
    struct Tipo {
        Documento documento;
        const char* nome;
        crvVoce<Schermo> schermo;
        crvVoce<Pagamenti> pagamenti;
        // The rows grid: the VAT an emptied cell, the new-row button's row and the
        // row Tab adds after the last cell take.
        crvVoce<double> ivaCellaVuota;
        crvVoce<double> ivaNuovaRiga;
        crvVoce<double> ivaRigaTab;
        // The VAT of a row found by its code and of a product chosen in the search.
        crvVoce<IvaProdotto> ivaCodice;
        crvVoce<IvaProdotto> ivaMagazzino;
        crvVoce<Confronto> confronto;
        crvVoce<Prezzo> prezzoCodice;
        crvVoce<Giacenza> giacenza;
        crvVoce<Arrotondamento> arrotondamento;
        crvVoce<Consegna> consegna;
        crvVoce<IvaTotali> ivaTotali;
        crvVoce<IvaSpese> ivaSpese;
        crvVoce<TotaliSalvati> totaliSalvati;
        crvVoce<SaldatoSalvato> saldatoSalvato;
        // The warehouse search.
        crvVoce<FiltroBarre> filtroBarre;
        crvVoce<Caselle> caselle;
        crvVoce<PrimaColonna> primaColonna;
        crvVoce<SestaColonna> sestaColonna;
        crvVoce<Listini> listini;
        crvVoce<Apertura> apertura;
        crvVoce<UscitaRighe> uscitaRighe;
        crvVoce<CodiceDigitato> codiceDigitato;
        // The save.
        crvVoce<NumeroVuoto> numeroVuoto;
        crvVoce<TestoTestata> aggiornamentoTestata;
        crvVoce<ControlloNumero> controlloNumero;
        crvVoce<Parte> parte;
        crvVoce<Agente> agente;
        crvVoce<OkInVisualizza> okInVisualizza;

        // What the shared editor sets from the column. Each reads only choices the
        // kind does not make itself; reading one marked PROPRIO is a fault.
        // The rows grid's VAT rates, lookup, stock check and rounding, except those
        // the kind's own grid makes.
        void Applica(crvGrigliaRigheDocumento& griglia) const;
        // The warehouse search's shape.
        crvFormaRicerca Forma() const;
        bool CaselleSenzaFiltri() const;
        bool IvaDalMagazzino() const;
        bool QuattroDecimali() const;
        bool DataConsegna() const;
        // Empty totals that sum the VAT as the kind does: a kind that rounds its rows
        // to four decimals and sums the VAT unrounded rounds the VAT summed so far to
        // four decimals too, row by row; the shipping's VAT with it where it bears one.
        crvTotaliDocumento Totali() const;
        // The header's columns of the stored taxable amount and total ("" for one it
        // does not store), and whether that taxable amount holds the shipping.
        const char* ColonnaImponibile() const;
        const char* ColonnaTotale() const;
        // The header's column of the stored settled amount ("" where it stores none).
        const char* ColonnaSaldato() const;
        bool SpeseNellImponibile() const;

        // The value of a choice the shared editor makes; a choice marked PROPRIO is
        // a fault (the editor asked for a choice its kind makes itself).
        template <class T> T Valore(const crvVoce<T>& voce, const char* scelta) const {
            if (voce.proprio)
                Proprio(scelta);
            return voce.valore;
        }

    private:
        void Proprio(const char* scelta) const;
    };

    // The column of `documento`.
    static const Tipo& Di(Documento documento);
};
