#pragma once
#include "documents/crvAritmeticaRighe.h"
#include "documents/crvIstruzione.h"
#include "common/crvCampoCella.h"
#include "documents/crvRigaDocumento.h"
#include "documents/crvTabellaRigheDocumento.h"
#include <wx/grid.h>
#include <functional>
#include <memory>
#include <vector>

class crvDatabase;
class crvModelloRighe;

// What a column of a document's rows grid shows.
enum crvCampoRiga {
    CAMPO_CODICE_BARRE,
    CAMPO_CODICE,
    CAMPO_DESCRIZIONE,
    CAMPO_UNITA_MISURA,
    CAMPO_QUANTITA,
    CAMPO_IVA,
    CAMPO_PREZZO,
    CAMPO_SCONTO,
    CAMPO_SCONTO2,
    CAMPO_TOTALE,
    CAMPO_TOTALE_IVATO,
    CAMPO_DATA_CONSEGNA,
    // A column that shows no field and is never written.
    CAMPO_NESSUNO,
    CAMPI_RIGA
};

struct crvColonnaRiga {
    crvCampoRiga campo;
    wxString etichetta;
};

// The rows grid of a document editor: its columns, the refill from the rows, and
// what an edit of a cell does. The grid draws every cell from its row (the records
// hold the exact values; a cell draws them with its column's decimals), and a cell
// typed into writes only its own field of the row; what the edit computes goes into
// the row as well. An edit (empty number cells take their defaults, the row
// arithmetic fills the cells computed from the edited one, a code or barcode typed
// looks the product up while an emptied one looks nothing up, a quantity is checked
// against the stock), the Tab key at the end
// of a row, and the new-row and remove-row commands. The rows themselves live in
// the editor (crvModelloRighe); the editor hears of every change through the
// callbacks.
class crvGrigliaRigheDocumento {
public:
    crvGrigliaRigheDocumento(wxGrid* griglia, crvDatabase* db, crvModelloRighe& righe,
                             const std::vector<crvColonnaRiga>& colonne);
    // A document whose rows compute otherwise derives from this grid and overrides
    // the columns, the refill, the cell change and the empty row.
    virtual ~crvGrigliaRigheDocumento() = default;

    // Called on every change the user makes (the editor's unsaved-changes flag).
    std::function<void()> SegnaModifica;
    // Row i was appended or its cells were taken over: recompute what depends on it.
    std::function<void(size_t)> RigaAggiunta;
    std::function<void(size_t)> RigaCambiata;
    // Rows removed or added with a value: the totals.
    std::function<void()> TotaliCambiati;
    // Tells whether the grid may change the rows (false in view mode).
    bool modificabile = true;
    // What an emptied VAT cell becomes and the VAT of a row the new-row button or the
    // Tab key makes.
    double ivaPredefinita = 22;
    double ivaNuovaRiga = 22;
    // The VAT of the row the Tab key adds after the last cell, where a grid gives it
    // another rate than the new-row button's; empty: the button's.
    crvNumero ivaRigaTab;
    // A product found by code or barcode brings its own VAT rate (else the new-row
    // rate of the invoices, 22).
    bool ivaDalProdotto = false;
    // Whether a typed quantity is compared with the product's stock.
    bool controllaGiacenza = true;
    // A failed stock read after an edit names its statement in the box.
    bool istruzioneNellErrore = true;
    // A typed code or barcode must match in full, with no pattern characters; and
    // then, with `maiuscoleLibere`, ASCII letters match in either case. Otherwise its
    // '%' and '_' are patterns where no product has the code as typed.
    bool codiceEsatto = false;
    bool maiuscoleLibere = false;
    // Whether the values the grid computes are rounded to four decimals; the
    // document says.
    crvAritmeticaRighe::Arrotondamento arrotondamento = crvAritmeticaRighe::NON_ARROTONDATO;
    // The product's column a row found by code or barcode is priced at (a cost row
    // takes "costo_medio").
    wxString prezzoProdotto = "prezzo_listino";

    // The product lookup of a typed code (or barcode) `testo`.
    crvIstruzione IstruzioneProdotto(bool perCodiceBarre, const wxString& testo) const;

    // Creates the grid's columns (0 rows) with their labels and formats.
    virtual void CreaColonne();
    int Colonna(crvCampoRiga campo) const;
    // The sum of the amounts the column of `campo` shows in every row once the grid is
    // refilled, each row's number taken to the cent as a column of two decimals draws
    // it (0 without the column).
    double SommaMostrata(crvCampoRiga campo) const;

    // Rebuilds the grid from the rows: the grid reads each cell it shows from its
    // record (TestoCella).
    virtual void Aggiorna();
    // A cell was changed by the user: its text is already in the row's field.
    virtual void CellaCambiata(int riga, int colonna);
    // Key-down on the grid; returns true when the key was consumed. Tab first puts
    // what is typed in the cell's editor into the cell, so that it acts on the value
    // the user leaves: Tab out of the quantity checks that quantity, once.
    bool Tasto(int codice);
    // The note that Tab out of a quantity has just checked the stock, which makes the
    // cell change skip its own check. An editor's grids share one note, so that a key
    // in any of them clears it: this grid takes `altra`'s.
    void CondividiVerificaGiacenza(const crvGrigliaRigheDocumento& altra);
    // A key elsewhere in the editor (the payments grid) clears the note.
    void DimenticaVerificaGiacenza() { *m_giacenzaVerificata = false; }
    // Appends a row with the new-row defaults (colli 1); cursor on its first cell.
    void NuovaRiga();
    // Appends a row for a product (the warehouse search fills the record).
    void AggiungiProdotto(const crvRigaDocumento& prodotto);
    // Asks, then removes the cursor row. The flag is set before asking.
    void EliminaRigaCorrente();
    // Ends an edit open in the cursor cell, keeping what is typed (the cell changes).
    void ChiudiEditore();

    // A row as a new-row button makes it; colli 1, or 0 for the Tab key's row.
    static crvRigaDocumento RigaVuota(double colli, double iva = 22);

protected:
    // What the cell of record `riga` in column `colonna` holds: the texts as stored, the
    // numbers with every digit (the column draws them with its decimals), price and
    // totals with four decimals. A document with columns of its own answers for them.
    virtual wxString TestoCella(size_t riga, int colonna) const;
    // The text written into cell (`riga`, `colonna`) goes into its record through the
    // field that column shows (crvCampoCella). A document with columns of its own takes
    // them. False when the record holds the same value as before (a number typed again
    // as it stood, in any form): the change then computes nothing.
    virtual bool ScriviCella(size_t riga, int colonna, const wxString& testo);
    // Whether the last text written into that cell changed its row.
    bool CellaCambiataDavvero(int riga, int colonna) const;
    // The text last written into that cell, while the change it started is under
    // way; null for any other cell. For a column with no field of the row of its
    // own (the VAT-inclusive total), or one whose text says more than its number.
    const wxString* Digitato(int riga, int colonna) const;
    // The row's cells are drawn again from it.
    void Ridisegna();

    // Appends the empty row of the new-row button (colli 1) or, `perTab`, of the Tab
    // key at the end of the last row (colli 0).
    virtual void AccodaRigaVuota(bool perTab);

private:
    // The row's number that `campo` shows; null for a field the grid has no column
    // for, a text, or what no field holds (the VAT-inclusive total).
    crvNumero* Campo(crvRigaDocumento& r, crvCampoRiga campo) const;
    double Numero(const crvRigaDocumento& r, crvCampoRiga campo) const;
    // The number the cell of `campo` draws for the row, before its column's decimals:
    // the field's, or the VAT-inclusive total worked out from the row.
    double NumeroMostrato(const crvRigaDocumento& r, crvCampoRiga campo) const;
    void Scrivi(crvRigaDocumento& r, crvCampoRiga campo, double valore) const;
    void CercaProdotto(crvRigaDocumento& r, bool perCodiceBarre);
    // Warns when the quantity in the row's cell is above the stock of its product.
    void VerificaGiacenza(int riga, bool conIstruzione);
    void Accoda(const crvRigaDocumento& riga);
    void VaiA(int riga);

    wxGrid* m_griglia;
    // The grid's table (the grid owns it) and how it reaches the rows.
    crvTabellaRigheDocumento* m_tabella = nullptr;
    std::shared_ptr<const crvTabellaRigheDocumento::Modello> m_modelloTabella;
    // The rounding of the VAT-inclusive totals shown since the last refill.
    crvAritmeticaRighe::Arrotondamento m_arrotondamentoMostrato =
        crvAritmeticaRighe::NON_ARROTONDATO;
    crvDatabase* m_db;
    crvModelloRighe& m_righe;
    std::vector<crvColonnaRiga> m_colonne;
    int m_indice[CAMPI_RIGA];
    // The Tab key in a quantity column has just checked the stock of the row.
    std::shared_ptr<bool> m_giacenzaVerificata = std::make_shared<bool>(false);
    crvCellaScritta m_scritta;
};
