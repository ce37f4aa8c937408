/*
 * Builds a grid filled with long sample texts. Both constructors end in the same filling loop, the
 * one taking Colonne by wrapping its map in a function of row and column. The static functions
 * supply the texts and depend only on the row, so a test can compute again what a cell holds.
 */
#include "support/crvTestGrigliaLunga.h"
#include "support/crvTestDatiLunghi.h"
#include <wx/frame.h>
#include <wx/grid.h>

crvTestGrigliaLunga::crvTestGrigliaLunga(int righe, int colonne,
                                         const std::function<wxString(int, int)>& testo) {
    m_finestra = new wxFrame(nullptr, wxID_ANY, "Griglia");
    m_griglia = new wxGrid(m_finestra, wxID_ANY);
    m_griglia->CreateGrid(righe, colonne);
    // Holds back repainting until EndBatch, as each cell is set singly.
    m_griglia->BeginBatch();
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            m_griglia->SetCellValue(r, c, testo(r, c));
    m_griglia->EndBatch();
}

crvTestGrigliaLunga::crvTestGrigliaLunga(int righe, int colonne, const Colonne& celle)
    : crvTestGrigliaLunga(righe, colonne, [&celle](int r, int c) {
          const auto colonna = celle.find(c);
          return colonna == celle.end() ? wxString() : colonna->second(r);
      }) {}

crvTestGrigliaLunga::~crvTestGrigliaLunga() {
    // The grid goes with its frame, so the pointer from Griglia() ends here too.
    m_finestra->Destroy();
}

wxString crvTestGrigliaLunga::Numero(int r) {
    // Row 0 gives 1234567890 and row 999 gives 1234566891, so rows differ at equal width.
    return wxString::Format("%d", 1234567890 - r);
}

wxString crvTestGrigliaLunga::Anno(int) {
    return "2026";
}

wxString crvTestGrigliaLunga::Parte(int r) {
    return crvTestDatiLunghi::Testo(200, r);
}

wxString crvTestGrigliaLunga::Descrizione(int r) {
    // The r + 1 asks for a different text from the one Parte uses on this row.
    return crvTestDatiLunghi::Testo(150, r + 1);
}

wxString crvTestGrigliaLunga::Data(int) {
    return "31/12/2026";
}

wxString crvTestGrigliaLunga::Importo(int) {
    return crvTestDatiLunghi::IMPORTO;
}

wxString crvTestGrigliaLunga::Saldato(int) {
    return "12345678.80";
}

wxString crvTestGrigliaLunga::InizioDocumento(int r) {
    return Numero(r) + " " + Anno(r) + " " + Parte(r).BeforeFirst(' ');
}

const crvTestGrigliaLunga::Colonne& crvTestGrigliaLunga::ListaFatture() {
    static const Colonne colonne = {{0, Numero}, {1, Anno},    {2, Parte},
                                    {3, Data},   {5, Importo}, {6, Saldato}};
    return colonne;
}
