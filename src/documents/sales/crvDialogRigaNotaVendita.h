#pragma once
#include "documents/sales/RigaNotaVendita.h"
#include <wx/dialog.h>

class crvDatabase;
class wxTextCtrl;

// "Riga nota di vendita": one row of a sales note, new or to change. The code
// typed can be looked up in the warehouse ("Scelta prodotto" or Enter in the code
// field), which fills the description and the list price; quantity and price take
// the decimal comma. OK keeps the row only when it has a code or a description.
class crvDialogRigaNotaVendita : public wxDialog {
public:
    enum {
        ID_CODICE = 0,
        ID_CERCA = 1,
        ID_DESCRIZIONE = 2,
        ID_QUANTITA = 3,
        ID_PREZZO = 4,
        ID_PRIMO_SERIALE = 5,
        ID_ULTIMO_SERIALE = 6,
        ID_OK = 7,
        ID_ANNULLA = 8,
    };

    // `riga` fills the fields; its id and state are kept in the row given back.
    crvDialogRigaNotaVendita(wxWindow* parent, crvDatabase* db, const RigaNotaVendita& riga);

    // The row as typed, the total quantity x price. Quantity and price are the row's
    // (or the product's price picked) to the last digit until the user types into
    // their field; a price typed goes in to the cent.
    RigaNotaVendita GetRiga() const;
    bool IsConfermato() const { return m_confermato; }

    wxTextCtrl* m_testoCodice = nullptr;
    wxTextCtrl* m_testoDescrizione = nullptr;
    wxTextCtrl* m_testoQuantita = nullptr;
    wxTextCtrl* m_testoPrezzo = nullptr;
    wxTextCtrl* m_testoPrimoSeriale = nullptr;
    wxTextCtrl* m_testoUltimoSeriale = nullptr;

private:
    // What a number field stands for: the number it was given and, once the user
    // types, the number typed, read as it is typed.
    struct Numero {
        crvNumero dato, valore;
    };
    // The field shows `dato`, which it then stands for.
    static void Imposta(wxTextCtrl* campo, Numero& numero, const crvNumero& dato);
    // The user typed into the field: `alCentesimo` takes a changed number to the cent.
    static void Digitato(wxTextCtrl* campo, Numero& numero, bool alCentesimo);

    void CercaCodice();
    void Conferma();
    void Termina(int codice);

    crvDatabase* m_db;
    RigaNotaVendita m_riga;
    Numero m_quantita, m_prezzo;
    bool m_confermato = false;
};
