#pragma once
#include <wx/string.h>
#include <functional>
#include <map>
#include <memory>

class wxFrame;
class wxGrid;

// A plain grid in a frame of its own, filled with the texts a list printout reads from
// its screen: righe rows of colonne columns, cell (r, c) from testo(r, c).
//
// The lists' grids name their columns' texts by row, a column not named stays empty:
//     typedef crvTestGrigliaLunga G;
//     G griglia(1000, 7, {{0, G::Numero}, {1, G::Anno}, {2, G::Parte}, {3, G::Data},
//                         {5, G::Importo}, {6, G::Saldato}});
class crvTestGrigliaLunga {
public:
    typedef std::function<wxString(int riga)> Colonna;
    typedef std::map<int, Colonna> Colonne;

    crvTestGrigliaLunga(int righe, int colonne,
                        const std::function<wxString(int riga, int colonna)>& testo);
    crvTestGrigliaLunga(int righe, int colonne, const Colonne& celle);
    ~crvTestGrigliaLunga();
    wxGrid* Griglia() const { return m_griglia; }

    // The longest texts of the columns the lists share, for row r.
    static wxString Numero(int r);      // ten digits, 1234567890 less r
    static wxString Anno(int r);        // "2026"
    static wxString Parte(int r);       // a customer or supplier of 200 characters
    static wxString Descrizione(int r); // 150 characters, another text than Parte's
    static wxString Data(int r);        // "31/12/2026"
    static wxString Importo(int r);     // crvTestDatiLunghi::IMPORTO
    static wxString Saldato(int r);     // "12345678.80"
    // How a document's row of a list starts: its number, year and the party's first word.
    static wxString InizioDocumento(int r);
    // The invoice list's grid, the outgoing documents' too: number, year, party, date,
    // (the payment terms empty), total, settled.
    static const Colonne& ListaFatture();

private:
    wxFrame* m_finestra;
    wxGrid* m_griglia;
};
