#pragma once
// Every kind of document a user writes on the shared editor, the receipt aside, as the
// user reaches it: from its list's "Nuovo" and "Modifica", its rows typed into the
// rows grid's cells (the sales note's in its row dialog), its shipping typed into its
// field and its instalments into the payments grid.
#include "documents/sales/crvTestFatture.h"
#include "support/crvTestPdf.h"
#include <functional>
#include <vector>

class crvDialogRigaNotaVendita;
class crvPanelOperazioniDocumento;
class wxTextCtrl;

struct crvGenereDocumento {
    // How the kind adds its totals up: taxable amount, VAT and shipping shown apart;
    // no VAT (the sales note); the shipping inside the taxable amount and bearing
    // 22 % VAT (the supply).
    enum Totali { PARTI, SENZA_IVA, SPESE_NELL_IMPONIBILE };

    const char* nome;
    std::function<wxWindow*(crvFramePrincipale*)> lista;
    int nuovo, modifica;
    std::function<crvPanelOperazioniDocumento*(crvFramePrincipale*)> editore;
    bool fornitore;
    void (crvFramePrincipale::*chiudi)();
    Totali totali;
    // The header's table, "" where no amount is stored (the orders); its instalments'
    // table, "" without.
    const char* tabella;
    const char* pagamenti;
    // Whether its printout shows the amounts (the delivery note prints none).
    bool importiStampati;
    // Whether the number is the user's to type (the supply's is the supplier's).
    bool numeroDigitato;

    // A new document of the kind from its list's "Nuovo", its party not yet chosen;
    // null (and a failure) when no editor opened.
    crvPanelOperazioniDocumento* ApriNuovo(crvFramePrincipale* f) const;
};

const std::vector<crvGenereDocumento>& GeneriDocumento();
// The kind of that name (a failure, and the first kind, when there is none).
const crvGenereDocumento& GenereDocumento(const char* nome);

// One row as the user types it, cell by cell in this order; an empty text is not
// typed, nor is a cell of a column the kind has not.
struct crvRigaDigitata {
    const char *quantita, *iva, *prezzo, *sconto, *sconto2, *totale;
};

// The fixture: a main window on the document database, a customer and a supplier.
class crvTestGeneriDocumento : public crvTestFatture {
protected:
    void SetUp() override;

    // A new document of the kind from its list, for the customer or the supplier;
    // null when no editor opened.
    crvPanelOperazioniDocumento* Nuovo(const crvGenereDocumento& g);
    // The kind's only stored document opened from its list in MODO_MODIFICA.
    crvPanelOperazioniDocumento* Modifica(const crvGenereDocumento& g);
    void Righe(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e,
               const std::vector<crvRigaDigitata>& righe);
    // A field of the only row typed anew: the cell of the rows grid's column `colonna`,
    // left with Tab; in the sales note's row dialog its field `campo`, confirmed with OK,
    // the other fields untouched.
    void CampoRigaDigitato(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e,
                           const char* colonna, wxTextCtrl* crvDialogRigaNotaVendita::*campo,
                           const wxString& testo);
    // The shipping field emptied and the text typed, then left for the next field.
    void Spese(crvPanelOperazioniDocumento* e, const wxString& testo);
    // A new instalment by its button, its amount and settled amount typed.
    void Pagamento(crvPanelOperazioniDocumento* e, const wxString& importo,
                   const wxString& saldato);
    // The pages its print button prints, into the test's folder as `nome`.pdf.
    std::vector<crvPaginaPdf> Stampa(crvPanelOperazioniDocumento* e, const wxString& nome);
    // OK pressed: true when the editor closed without a box.
    bool Ok(const crvGenereDocumento& g, crvPanelOperazioniDocumento* e);
    void Chiudi(const crvGenereDocumento& g);
    // The first column of every row of a query, as text.
    std::vector<wxString> PrimaColonna(const wxString& sql);

    long long m_cliente = 0;
};
