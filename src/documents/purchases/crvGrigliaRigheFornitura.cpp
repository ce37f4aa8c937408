#include "documents/purchases/crvGrigliaRigheFornitura.h"
#include "controls/crvConversioni.h"
#include "controls/crvDisegnoCellaNumerica.h"
#include "controls/crvNumeri.h"
#include "controls/vardoEditoreCellaNumerica.h"
#include "db/crvDatabase.h"
#include "db/crvSegnalatoreErrori.h"
#include "documents/purchases/crvAritmeticaFornitura.h"
#include "documents/purchases/crvCaricoFornitura.h"
#include "warehouse/crvChiaveMagazzino.h"
#include "warehouse/crvRegolePrezzo.h"
#include <cmath>

namespace {
typedef crvColonneFornitura C;

double Reale(const wxString& t) {
    return crvNumeri::LeggiReale(t);
}

// The number a grid column holds, and back.
const int VALORE_DI_COLONNA[C::COLONNE_RIGHE] = {
    VF_NESSUNO,     VF_NESSUNO, VF_NESSUNO,         VF_NESSUNO, VF_QUANTITA,    VF_IVA,
    VF_PREZZO_BASE, VF_SCONTO,  VF_PREZZO_UNITARIO, VF_TOTALE,  VF_COSTO_MEDIO, VF_LISTINO,
    VF_NESSUNO,     VF_NESSUNO, VF_MARGINE,         VF_RICARICO};
const int COLONNA_DI_VALORE[VF_NUMERO] = {
    C::COL_QUANTITA,        C::COL_IVA,    C::COL_PREZZO_BASE,  C::COL_SCONTO,
    C::COL_PREZZO_UNITARIO, C::COL_TOTALE, C::COL_COSTO_MEDIO,  C::COL_LISTINO,
    C::COL_MARGINE,         C::COL_RICARICO};

// A text that reads whole as a number (a comma taken as the point).
bool NumeroPulito(wxString t) {
    t.Replace(",", ".");
    double v;
    return !t.empty() && t.ToCDouble(&v) && std::isfinite(v);
}

// A computed value as its cell shows it: margin and markup are percentages, written
// as "%g" writes them (the row keeps them whole); prices and costs keep every digit.
wxString TestoValore(int campo, double v) {
    return campo == VF_MARGINE || campo == VF_RICARICO ? crvNumeri::FormattaPercentuale(v)
                                                       : crvNumeri::FormattaG(v);
}
} // namespace

crvGrigliaRigheFornitura::crvGrigliaRigheFornitura(wxGrid* griglia, crvDatabase* db,
                                                   arrayRigheForniture& righe,
                                                   crvModelloRighe& modello)
    : crvGrigliaRigheDocumento(griglia, db, modello, Colonne()), m_griglia(griglia), m_db(db),
      m_righe(righe) {}

std::vector<crvColonnaRiga> crvGrigliaRigheFornitura::Colonne() {
    // Column 2 has no label of its own.
    return {{CAMPO_CODICE_BARRE, "Codice barre"}, {CAMPO_CODICE, "Codice"},
            {CAMPO_NESSUNO, ""},                  {CAMPO_DESCRIZIONE, "Descrizione"},
            {CAMPO_QUANTITA, "Quantita'"},        {CAMPO_IVA, "Iva%"},
            {CAMPO_NESSUNO, "Prezzo base"},       {CAMPO_NESSUNO, "Sconto"},
            {CAMPO_PREZZO, "Prezzo unitario"},    {CAMPO_TOTALE, "Totale"},
            {CAMPO_NESSUNO, "Costo medio"},       {CAMPO_NESSUNO, "Prezzo listino 1"},
            {CAMPO_NESSUNO, "Prezzo listino 2"},  {CAMPO_NESSUNO, "Prezzo listino 3"},
            {CAMPO_NESSUNO, "Margine %"},         {CAMPO_NESSUNO, "Ricarico"}};
}

void crvGrigliaRigheFornitura::CreaColonne() {
    crvGrigliaRigheDocumento::CreaColonne();
    // The cell editors of the number columns, once for each column rather than for
    // each cell of every refill: decimals everywhere (margin and markup too), whole
    // numbers for the VAT.
    for (int c : {COL_QUANTITA, COL_PREZZO_BASE, COL_SCONTO, COL_PREZZO_UNITARIO, COL_TOTALE,
                  COL_COSTO_MEDIO, COL_MARGINE, COL_RICARICO}) {
        wxGridCellAttr* a = new wxGridCellAttr;
        a->SetEditor(new vardoEditoreCellaNumerica(true));
        m_griglia->SetColAttr(c, a);
    }
    wxGridCellAttr* iva = new wxGridCellAttr;
    iva->SetEditor(new vardoEditoreCellaNumerica(false));
    m_griglia->SetColAttr(COL_IVA, iva);
    // After the editors, which replace the columns' attributes: the drawing joins them.
    for (int c : {COL_QUANTITA, COL_PREZZO_BASE, COL_SCONTO, COL_PREZZO_UNITARIO, COL_TOTALE,
                  COL_COSTO_MEDIO, COL_LISTINO, COL_LISTINO2, COL_LISTINO3})
        crvDisegnoCellaNumerica::ImpostaColonna(m_griglia, c, 4);
    for (int c : {COL_IVA, COL_MARGINE, COL_RICARICO})
        crvDisegnoCellaNumerica::ImpostaColonnaIntera(m_griglia, c);
}

wxString crvGrigliaRigheFornitura::TestoCella(size_t riga, int colonna) const {
    if (riga >= m_righe.GetCount())
        return wxString();
    const RigaFornitura& r = m_righe[riga];
    auto F4 = [](const wxString& t) { return crvNumeri::Formatta4f(Reale(t)); };
    switch (colonna) {
    case COL_PREZZO_BASE:
        return F4(r.prezzo_base);
    case COL_SCONTO:
        return F4(r.sconto);
    case COL_COSTO_MEDIO:
        return F4(r.costo_medio);
    case COL_LISTINO:
        return r.prezzo_listino;
    case COL_LISTINO2:
        return r.prezzo_listino2;
    case COL_LISTINO3:
        return r.prezzo_listino3;
    case COL_MARGINE:
        return F4(r.margine);
    case COL_RICARICO:
        return F4(r.ricarico);
    default:
        return crvGrigliaRigheDocumento::TestoCella(riga, colonna);
    }
}

void crvGrigliaRigheFornitura::AccodaRigaVuota(bool perTab) {
    // A supply's empty row has no packages, whichever command made it; the Tab key's
    // starts at an average cost of 0, the button's with none.
    RigaFornitura r;
    if (perTab)
        r.costo_medio = "0";
    r.quantita = "1";
    r.iva_perc = ivaNuovaRiga;
    r.prezzo_base = r.sconto = r.prezzo_unitario = r.totale = "0";
    r.peso_lordo = r.tara = r.peso_netto = r.colli = "0";
    r.prezzo_listino = r.prezzo_listino2 = r.prezzo_listino3 = r.margine = r.ricarico = "0";
    r.stato = RIGA_NUOVA;
    m_righe.Add(r);
    if (RigaAggiunta)
        RigaAggiunta(m_righe.GetCount() - 1);
    Aggiorna();
}

void crvGrigliaRigheFornitura::SegnaSalvate() {
    m_salvate.clear();
    for (const RigaFornitura& r : m_righe.Righe())
        if (!r.id.empty())
            m_salvate[r.id] = {crvCaricoFornitura::ChiaveDi(r), Reale(r.quantita),
                               Reale(r.quantita) * Reale(r.prezzo_unitario)};
}

bool crvGrigliaRigheFornitura::CercaProdotto(int riga, bool perCodiceBarre, RigaFornitura& p) {
    wxString valore = m_griglia->GetCellValue(riga, perCodiceBarre ? COL_CODICE_BARRE : COL_CODICE);
    // The empty text would find whatever product has no code.
    if (valore.empty())
        return false;
    wxString sql = wxString("SELECT * FROM magazzino WHERE (magazzino.") +
                   (perCodiceBarre ? "codice_barre" : "codice") + " = ?);";
    bool trovato = false;
    wxString margine, ricarico;
    bool ok = m_db->Esegui(sql, {valore}, [&](const crvRigaDb& d) {
        // With several products of one code the last one counts.
        trovato = true;
        p.codice_barre = d.Testo(2);
        p.codice = d.Testo(3);
        p.descrizione = d.Testo(4);
        p.costo_acquisto = d.Testo(5);
        p.unita_misura = d.Testo(8);
        p.peso_lordo = d.Testo(9);
        p.tara = d.Testo(10);
        p.peso_netto = d.Testo(11);
        p.colli = d.Testo(12);
        p.iva_perc = d.Testo(13);
        p.lotto = d.Testo(14);
        p.prezzo_listino = d.Testo(15);
        p.prezzo_listino2 = d.Testo(16);
        p.costo_medio = d.Testo(17);
        p.margine = crvRegolePrezzo::Mostrata(d.Testo(25));
        p.ricarico = crvRegolePrezzo::Mostrata(d.Testo(26));
        margine = d.Testo(25);
        ricarico = d.Testo(26);
        p.prezzo_listino3 = d.Testo(33);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto(" + sql + "): ",
                                       m_db->UltimoErrore());
    if (!trovato)
        return false;
    const std::pair<int, wxString> celle[] = {
        {COL_CODICE_BARRE, p.codice_barre},      {COL_CODICE, p.codice},
        {COL_DESCRIZIONE, p.descrizione},        {COL_QUANTITA, "1"},
        {COL_IVA, p.iva_perc},                   {COL_PREZZO_BASE, p.costo_acquisto},
        {COL_PREZZO_UNITARIO, p.costo_acquisto}, {COL_SCONTO, "0"},
        {COL_TOTALE, p.costo_acquisto},          {COL_LISTINO, p.prezzo_listino},
        {COL_LISTINO2, p.prezzo_listino2},       {COL_MARGINE, p.margine},
        {COL_RICARICO, p.ricarico},              {COL_LISTINO3, p.prezzo_listino3}};
    for (const auto& c : celle)
        m_griglia->SetCellValue(riga, c.first, c.second);
    // The cells show them with "%g"; the row keeps them whole, and empty as stored.
    auto Pieno = [](const wxString& t) {
        return t.empty() ? t : crvRegolePrezzo::TestoPieno(Reale(t));
    };
    p.margine = Pieno(margine);
    p.ricarico = Pieno(ricarico);
    return true;
}

std::optional<double> crvGrigliaRigheFornitura::CostoMedio(int riga, double q, double u,
                                                           double& costoProdotto) {
    auto chiave = std::make_tuple(m_griglia->GetCellValue(riga, COL_CODICE),
                                  m_griglia->GetCellValue(riga, COL_DESCRIZIONE),
                                  m_righe[riga].lotto);
    double giacenza = 0;
    costoProdotto = 0;
    wxString sql =
        "SELECT magazzino.quantita_posseduta,magazzino.costo_medio FROM magazzino WHERE " +
        crvChiaveMagazzino::Condizione() + ";";
    bool ok = m_db->Esegui(sql,
                           crvChiaveMagazzino::Parametri(std::get<0>(chiave), std::get<1>(chiave),
                                                         std::get<2>(chiave)),
                           [&](const crvRigaDb& d) {
                               giacenza = d.Reale(0);
                               costoProdotto = d.Reale(1);
                               return true;
                           });
    if (!ok) {
        crvSegnalatoreErrori::ErroreDb("Errore durante la ricerca del prodotto(" + sql + "): ",
                                       m_db->UltimoErrore());
        giacenza = costoProdotto = 0;
    }
    // Every row of the product in this supply counts, this one with its new values; what
    // those of them that are stored brought in is taken out of the stock again.
    double quantita = q, valore = q * u, quantitaSalvata = 0, valoreSalvato = 0;
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        auto s = m_salvate.find(m_righe[i].id);
        if (!m_righe[i].id.empty() && s != m_salvate.end() && s->second.chiave == chiave) {
            quantitaSalvata += s->second.quantita;
            valoreSalvato += s->second.valore;
        }
        if (static_cast<int>(i) == riga || crvCaricoFornitura::ChiaveDi(m_righe[i]) != chiave)
            continue;
        quantita += Reale(m_righe[i].quantita);
        valore += Reale(m_righe[i].quantita) * Reale(m_righe[i].prezzo_unitario);
    }
    crvProdottoPrima prima =
        crvAritmeticaFornitura::Prima(giacenza, costoProdotto, quantitaSalvata, valoreSalvato);
    return crvAritmeticaFornitura::CostoMedio(prima, quantita, valore);
}

void crvGrigliaRigheFornitura::CellaCambiata(int r, int c) {
    if (SegnaModifica)
        SegnaModifica();
    if (!m_righe.IsIndice(r) || !modificabile)
        return;
    // The record is replaced below; the row's other cells keep what they show.
    FissaRiga(r);
    wxGrid* g = m_griglia;
    const std::pair<int, const char*> predefiniti[] = {
        {COL_QUANTITA, "1"},    {COL_IVA, "21"},    {COL_PREZZO_UNITARIO, "0"},
        {COL_COSTO_MEDIO, "0"}, {COL_SCONTO, "0"},  {COL_PREZZO_BASE, "0"},
        {COL_TOTALE, "0"},      {COL_LISTINO, "0"}, {COL_LISTINO2, "0"},
        {COL_LISTINO3, "0"},    {COL_MARGINE, "0"}, {COL_RICARICO, "0"}};
    for (const auto& p : predefiniti)
        if (g->GetCellValue(r, p.first).empty())
            g->SetCellValue(r, p.first, p.second);
    // A number cell holds only a number: pasted text keeps its leading number.
    for (int col = COL_QUANTITA; col < COLONNE_RIGHE; ++col)
        if (!NumeroPulito(g->GetCellValue(r, col)))
            g->SetCellValue(r, col, crvNumeri::FormattaG(Reale(g->GetCellValue(r, col))));

    RigaFornitura record = m_righe[r];
    // Markup and margin as the row or its product stores them, behind the cells that show
    // them, and what is kept of them at full precision.
    double memorizzato[VF_NUMERO] = {}, tenuto[VF_NUMERO] = {};
    bool riempito[VF_NUMERO] = {};
    auto Percentuali = [&](const RigaFornitura& da) {
        memorizzato[VF_MARGINE] = Reale(da.margine);
        memorizzato[VF_RICARICO] = Reale(da.ricarico);
        const crvPercentualiPrezzo t = crvRegolePrezzo::Tenute(
            da.ricarico, da.margine, Reale(da.prezzo_listino), Reale(da.costo_medio));
        tenuto[VF_MARGINE] = t.margine;
        tenuto[VF_RICARICO] = t.ricarico;
        riempito[VF_MARGINE] = t.margineRiempito;
        riempito[VF_RICARICO] = t.ricaricoRiempito;
    };
    Percentuali(record);
    const bool perCodice = c == COL_CODICE_BARRE || c == COL_CODICE;
    // An emptied code or barcode computes nothing: the row keeps its other cells.
    const bool calcola = !perCodice || !g->GetCellValue(r, c).empty();
    bool trovato = false;
    if (perCodice && calcola) {
        RigaFornitura prodotto;
        trovato = CercaProdotto(r, c == COL_CODICE_BARRE, prodotto);
        if (trovato) {
            // The row keeps what the product was taken with.
            record.lotto = prodotto.lotto;
            record.unita_misura = prodotto.unita_misura;
            record.peso_lordo = prodotto.peso_lordo;
            record.tara = prodotto.tara;
            record.peso_netto = prodotto.peso_netto;
            record.colli = prodotto.colli;
            m_righe[r].lotto = prodotto.lotto;
            Percentuali(prodotto);
        }
    }

    int campo = c >= 0 && c < COLONNE_RIGHE ? VALORE_DI_COLONNA[c] : VF_NESSUNO;
    // The row's numbers as it keeps them, behind cells that draw prices and costs with
    // four decimals; the product found fills its cells anew.
    wxString RigaFornitura::*const campi[VF_NUMERO] = {
        &RigaFornitura::quantita,        &RigaFornitura::iva_perc,
        &RigaFornitura::prezzo_base,     &RigaFornitura::sconto,
        &RigaFornitura::prezzo_unitario, &RigaFornitura::totale,
        &RigaFornitura::costo_medio,     &RigaFornitura::prezzo_listino,
        &RigaFornitura::margine,         &RigaFornitura::ricarico};
    crvNumeriRigaFornitura v;
    for (int f = 0; f < VF_NUMERO; ++f) {
        const int col = COLONNA_DI_VALORE[f];
        const wxString testo = g->GetCellValue(r, col);
        v.valore[f] = f == VF_MARGINE || f == VF_RICARICO
                          ? crvRegolePrezzo::Percentuale(testo, memorizzato[f], tenuto[f])
                      : col == c || trovato ? Reale(testo)
                                            : NumeroCella(r, col, record.*campi[f]);
    }
    // A cell typed again as it stood (its text aside) computes nothing.
    if (campo != VF_NESSUNO &&
        !crvRegolePrezzo::IngressoCambiato(campo == VF_MARGINE || campo == VF_RICARICO
                                               ? tenuto[campo]
                                               : Reale(record.*campi[campo]),
                                           v[campo]))
        campo = VF_NESSUNO;
    // A total the user types goes in to the cent, as the supply's totals add cents.
    if (campo == VF_TOTALE) {
        const double centesimi = ImportoAlCentesimo(v[VF_TOTALE]);
        if (centesimi != v[VF_TOTALE])
            v.Imposta(VF_TOTALE, centesimi);
    }
    if (calcola) {
        crvAritmeticaFornitura::DopoModifica(campo, v);
        // The average cost comes from the row's product, quantity and price: an edit of
        // another cell leaves it, and what follows from it, as it is; so does an average
        // cost that comes back as the row's own.
        if (perCodice || c == COL_DESCRIZIONE || c == COL_COSTO_MEDIO || campo == VF_QUANTITA ||
            campo == VF_PREZZO_BASE || campo == VF_SCONTO || campo == VF_PREZZO_UNITARIO ||
            campo == VF_TOTALE) {
            double costoProdotto = 0;
            auto n = CostoMedio(r, v[VF_QUANTITA], v[VF_PREZZO_UNITARIO], costoProdotto);
            if (trovato || c == COL_COSTO_MEDIO || !n ||
                crvRegolePrezzo::IngressoCambiato(v[VF_COSTO_MEDIO], *n))
                crvAritmeticaFornitura::DopoCostoMedio(campo, n, costoProdotto, v);
            else
                v.Imposta(VF_COSTO_MEDIO, v[VF_COSTO_MEDIO]);
        }
        for (int f = 0; f < VF_NUMERO; ++f)
            if (v.scritto[f] || (riempito[f] && v[f] == tenuto[f]))
                g->SetCellValue(r, COLONNA_DI_VALORE[f], TestoValore(f, v[f]));
    }

    record.codice_barre = g->GetCellValue(r, COL_CODICE_BARRE);
    record.codice = g->GetCellValue(r, COL_CODICE);
    record.descrizione = g->GetCellValue(r, COL_DESCRIZIONE);
    for (int f : {VF_QUANTITA, VF_IVA, VF_PREZZO_BASE, VF_SCONTO, VF_PREZZO_UNITARIO, VF_TOTALE,
                  VF_COSTO_MEDIO})
        record.*campi[f] = crvNumeri::FormattaG(v[f]);
    record.prezzo_listino = g->GetCellValue(r, COL_LISTINO);
    record.prezzo_listino2 = g->GetCellValue(r, COL_LISTINO2);
    record.prezzo_listino3 = g->GetCellValue(r, COL_LISTINO3);
    record.ricarico = crvRegolePrezzo::TestoPieno(v[VF_RICARICO]);
    record.margine = crvRegolePrezzo::TestoPieno(v[VF_MARGINE]);
    record.stato = arrayRigheForniture::StatoDopoModifica(record.stato);
    m_righe.Sostituisci(r, record);
    if (RigaCambiata)
        RigaCambiata(static_cast<size_t>(r));
}

void crvGrigliaRigheFornitura::AggiungiDalMagazzino(const crvRigaDocumento& p,
                                                    const wxString& listino3) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    RigaFornitura r;
    static_cast<crvRigaDocumento&>(r) = p;
    r.quantita = "1";
    r.prezzo_base = r.prezzo_unitario = r.totale = p.costo_acquisto;
    r.sconto = "0";
    r.sconto2.clear();
    if (r.iva_perc == "20.0" || r.iva_perc == "20,0")
        r.iva_perc = "21";
    r.prezzo_listino3 = listino3;
    r.costo_acquisto.clear();
    m_righe.Add(r);
    const int nuova = static_cast<int>(m_righe.GetCount()) - 1;
    Aggiorna();
    // The product's average cost with this one unit bought at its purchase price;
    // markup and margin of its list price over its present average cost, or over the
    // new one when no cost was known.
    double costoProdotto = 0;
    auto n = CostoMedio(nuova, 1, Reale(p.costo_acquisto), costoProdotto);
    m_righe[nuova].costo_medio = n ? crvNumeri::FormattaG(*n) : wxString("0");
    auto margini = crvAritmeticaFornitura::MarginiProdotto(Reale(p.prezzo_listino),
                                                           Reale(p.costo_medio), n);
    m_righe[nuova].ricarico =
        margini.ricarico ? crvRegolePrezzo::TestoPieno(*margini.ricarico) : wxString();
    m_righe[nuova].margine =
        margini.margine ? crvRegolePrezzo::TestoPieno(*margini.margine) : wxString();
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}
