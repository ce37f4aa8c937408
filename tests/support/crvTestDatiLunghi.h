#pragma once
#include <wx/string.h>
#include <functional>
#include <vector>

struct crvPaginaPdf;
class crvPianoLista;
class wxPrintout;

// Long but valid data for the printouts: texts of the longest length a field takes,
// made of ordinary words, and the checks a printed page of them needs.
namespace crvTestDatiLunghi {
// A text of exactly n characters, words of the trade separated by blanks, different
// for each seme.
wxString Testo(size_t n, int seme = 0);
// The largest amount the tests print: 12345678.90.
extern const char* const IMPORTO;

// The words of testo the page holds from its start, in order; at least parole of
// them (all when fewer) must be there. A text cut at its box keeps its head.
bool InizioSullaPagina(const crvPaginaPdf& pagina, const wxString& testo, size_t parole = 3);
// Whether importo stands just after the page's last word etichetta, on its line: found
// by place, since pdftotext's reading order may weave other lines in between.
bool ImportoDopo(const crvPaginaPdf& pagina, const wxString& etichetta, const wxString& importo);
// The pages whose words hold testo (Contiene).
std::vector<int> PagineCon(const std::vector<crvPaginaPdf>& pagine, const wxString& testo);

// The checks of a list printout: no faults (crvTestPdf::Difetti), and each page
// holds the texts riga(r) gives for every row r the plan puts there: a list printout's
// own plan (its rows grow with their wrapped texts), else righePerPagina a page.
void VerificaLista(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine, int righe,
                   int righePerPagina, const std::function<wxString(int)>& riga);

// A column of a list printout, as the logical page places it, and its text in row r.
struct Colonna {
    int xDa, xA;
    std::function<wxString(int)> testo;
};
// The checks of a list printout whose long texts wrap: no faults (crvTestPdf::Difetti:
// nothing overprinted, off the page or across a line), and on the page the plan puts
// each row, every word of each column's text, in order, within that column.
void VerificaColonne(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine,
                     const crvPianoLista& piano, const std::vector<Colonna>& colonne);
} // namespace crvTestDatiLunghi
