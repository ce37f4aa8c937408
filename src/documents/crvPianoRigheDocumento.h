#pragma once
#include <vector>

// Page plan of a document printout whose rows are drawn in a table: each row takes
// as many lines as its longest wrapped text, rows follow each other with a gap, and
// the last page adds a text under its rows. The plan uses the drawing's own
// geometry, so what it places is where the drawing puts it, and nothing it places
// reaches below the table.
class crvPianoRigheDocumento {
public:
    struct Geometria {
        int inizio = 240;       // y of the first row of a page
        int passoLinea = 10;    // from one line of a row to the next
        int distanzaRighe = 16; // from a row's last line to the next row
        int limiteRighe = 550;  // a row's last line starts at most here
        int limiteCoda = 594;   // the last page's text starts its last line at most here
    };

    crvPianoRigheDocumento() = default;
    // lineeRighe: lines of each row (at least 1 counts); lineeCoda: lines of the text
    // the last page adds (0 for none).
    crvPianoRigheDocumento(const std::vector<int>& lineeRighe, int lineeCoda,
                           const Geometria& geometria);

    int NumeroPagine() const { return static_cast<int>(m_prima.size()); }
    // Rows of page p (from 1): PrimaRiga .. UltimaRiga, UltimaRiga -1 for none.
    int PrimaRiga(int pagina) const;
    int UltimaRiga(int pagina) const;
    bool UltimaPagina(int pagina) const { return pagina == NumeroPagine(); }
    // y of row i on its page, and of the added text's first line on the page it starts
    // on (a text going on over pages goes on at YCoda(p)).
    int YRiga(int riga) const;
    int YCoda() const { return m_yCoda; }
    // The lines of that text page p shows: LineeCoda of them from its line
    // PrimaLineaCoda, the first at YCoda(p). A text longer than a page of its own holds
    // goes on over further pages, each from the top.
    int PrimaLineaCoda(int pagina) const;
    int LineeCoda(int pagina) const;
    int YCoda(int pagina) const;

private:
    struct Coda {
        int prima = 0, linee = 0, y = 0;
    };
    const Coda& CodaDi(int pagina) const;
    std::vector<int> m_prima, m_ultima, m_y;
    std::vector<Coda> m_coda;
    int m_yCoda = 0;
};
