/*
 * Feeds the product grid from a crvElencoProdotti, which holds the rows, while this table adds the
 * headings and the red of low stock. Carica and the recount after a change both note the old row
 * count, reload and call Notifica, which tells the grid how the number of rows moved.
 */
#include "warehouse/crvTabellaMagazzino.h"
#include "common/crvRicaricaGriglia.h"
#include "controls/crvDisegnoCellaNumerica.h"

namespace {
const wxColour ROSSO(255, 100, 100);
}

int crvTabellaMagazzino::Decimali(int colonna) {
    switch (colonna) {
    case 3:
    case 4:
        return crvDisegnoCellaNumerica::QUANTITA;
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
        return 2;
    default:
        return 0;
    }
}

// Each attribute starts with one reference, which the table holds until its destructor;
// SetRenderer takes over the renderer passed to it.
crvTabellaMagazzino::crvTabellaMagazzino()
    : m_attrRosso(new wxGridCellAttr), m_attrRossoNumero(new wxGridCellAttr),
      m_attrRossoImporto(new wxGridCellAttr) {
    m_attrRosso->SetBackgroundColour(ROSSO);
    m_attrRossoNumero->SetBackgroundColour(ROSSO);
    m_attrRossoNumero->SetRenderer(new crvDisegnoCellaNumerica(crvDisegnoCellaNumerica::QUANTITA, 8));
    m_attrRossoImporto->SetBackgroundColour(ROSSO);
    m_attrRossoImporto->SetRenderer(new crvDisegnoCellaNumerica(2));
    m_elenco.Lettura().AlCambio = [this] {
        // Looked up at each change, so a handler assigned after construction replaces the default
        // recount.
        if (AlCambio) {
            AlCambio();
            return;
        }
        const int prima = m_elenco.Righe();
        m_elenco.Lettura().Ricarica();
        Notifica(prima);
    };
}

void crvTabellaMagazzino::SetView(wxGrid* griglia) {
    wxGridTableBase::SetView(griglia);
    m_elenco.Lettura().ImpostaGrigliaEsterna(griglia);
}

crvTabellaMagazzino::~crvTabellaMagazzino() {
    m_attrRosso->DecRef();
    m_attrRossoNumero->DecRef();
    m_attrRossoImporto->DecRef();
}

bool crvTabellaMagazzino::Carica(crvDatabase& db, const crvFiltriMagazzino& filtri, wxString* sql) {
    int prima = m_elenco.Righe();
    bool ok = m_elenco.Carica(db, filtri, sql);
    // Sent after a failed load too, so that the grid's row count still follows the list's.
    Notifica(prima);
    return ok;
}

void crvTabellaMagazzino::Notifica(int righePrima) {
    crvNotificaRicarica(this, righePrima, m_elenco.Righe());
}

wxString crvTabellaMagazzino::GetColLabelValue(int colonna) {
    // The labels follow the column numbers that Decimali switches on: 3 is "Qta posseduta", 10 is
    // "Listino 1".
    static const wchar_t* const ETICHETTE[crvElencoProdotti::NUMERO_COLONNE] = {
        L"Codice",     L"Descrizione",       L"Fornitore",          L"Qta posseduta",
        L"Qta minima", L"Costo medio unit.", L"Costo medio totale", L"Costo medio tot. ivato",
        L"Categoria",  L"A listino",         L"Listino 1",          L"Listino 2",
        L"Listino 3",  L"Data modifica"};
    if (colonna < 0 || colonna >= crvElencoProdotti::NUMERO_COLONNE)
        return wxString();
    return ETICHETTE[colonna];
}

wxGridCellAttr* crvTabellaMagazzino::GetAttr(int riga, int colonna,
                                             wxGridCellAttr::wxAttrKind kind) {
    if (m_elenco.IsSottoScorta(riga)) {
        // This attribute takes the place of one set for the column, so it must bring the number
        // renderer as well as the red.
        const int decimali = Decimali(colonna);
        wxGridCellAttr* attr = decimali == crvDisegnoCellaNumerica::QUANTITA ? m_attrRossoNumero
                               : decimali == 2                            ? m_attrRossoImporto
                                                                          : m_attrRosso;
        // The grid releases the attribute it receives; without this reference it would use up the
        // table's own.
        attr->IncRef();
        return attr;
    }
    return wxGridTableBase::GetAttr(riga, colonna, kind);
}
