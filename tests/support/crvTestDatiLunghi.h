#pragma once
#include <wx/string.h>
#include <functional>
#include <vector>

struct crvPaginaPdf;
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
// holds the texts riga(r) gives for every row r the plan puts there, righePerPagina
// a page from the first.
void VerificaLista(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine, int righe,
                   int righePerPagina, const std::function<wxString(int)>& riga);
} // namespace crvTestDatiLunghi
