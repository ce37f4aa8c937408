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

// The number a grid column holds, and back.
const int VALORE_DI_COLONNA[C::COLONNE_RIGHE] = {
    VF_NESSUNO,     VF_NESSUNO, VF_NESSUNO,         VF_NESSUNO, VF_QUANTITA,    VF_IVA,
    VF_PREZZO_BASE, VF_SCONTO,  VF_PREZZO_UNITARIO, VF_TOTALE,  VF_COSTO_MEDIO, VF_LISTINO,
    VF_NESSUNO,     VF_NESSUNO, VF_MARGINE,         VF_RICARICO};
const int COLONNA_DI_VALORE[VF_NUMERO] = {
    C::COL_QUANTITA,        C::COL_IVA,    C::COL_PREZZO_BASE,  C::COL_SCONTO,
    C::COL_PREZZO_UNITARIO, C::COL_TOTALE, C::COL_COSTO_MEDIO,  C::COL_LISTINO,
    C::COL_MARGINE,         C::COL_RICARICO};

// The row's number each value of the arithmetic is held in.
crvNumero RigaFornitura::*const CAMPI[VF_NUMERO] = {&RigaFornitura::quantita,
                                                    &RigaFornitura::iva_perc,
                                                    &RigaFornitura::prezzo_base,
                                                    &RigaFornitura::sconto,
                                                    &RigaFornitura::prezzo_unitario,
                                                    &RigaFornitura::totale,
                                                    &RigaFornitura::costo_medio,
                                                    &RigaFornitura::prezzo_listino,
                                                    &RigaFornitura::margine,
                                                    &RigaFornitura::ricarico};

std::optional<double> Opzionale(const crvNumero& n) {
    return n.Vuoto() ? std::optional<double>() : n.Valore();
}

// A markup or margin as its cell shows it: "%g"; nothing as empty.
wxString Mostrata(const crvNumero& n) {
    return n.Vuoto() ? wxString() : crvNumeri::FormattaPercentuale(n.Valore());
}

// The supply's own columns and the fields they show; the others are the shared grid's.
crvCampoCella<RigaFornitura> CampoProprio(int colonna) {
    switch (colonna) {
    case C::COL_PREZZO_BASE:
        return &RigaFornitura::prezzo_base;
    case C::COL_SCONTO:
        return &RigaFornitura::sconto;
    case C::COL_COSTO_MEDIO:
        return &RigaFornitura::costo_medio;
    case C::COL_LISTINO:
        return &RigaFornitura::prezzo_listino;
    case C::COL_LISTINO2:
        return &RigaFornitura::prezzo_listino2;
    case C::COL_LISTINO3:
        return &RigaFornitura::prezzo_listino3;
    default:
        return crvCampoCella<RigaFornitura>();
    }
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
    auto F4 = [](const crvNumero& n) { return crvNumeri::Formatta4f(n.Valore()); };
    switch (colonna) {
    case COL_PREZZO_BASE:
        return F4(r.prezzo_base);
    case COL_SCONTO:
        return F4(r.sconto);
    case COL_COSTO_MEDIO:
        return F4(r.costo_medio);
    case COL_LISTINO:
    case COL_LISTINO2:
    case COL_LISTINO3:
        return CampoProprio(colonna).Testo(r);
    // Percentages, shown as "%g" shows them from the load on; the row keeps them whole.
    case COL_MARGINE:
        return Mostrata(r.margine);
    case COL_RICARICO:
        return Mostrata(r.ricarico);
    default:
        return crvGrigliaRigheDocumento::TestoCella(riga, colonna);
    }
}

bool crvGrigliaRigheFornitura::ScriviCella(size_t riga, int colonna, const wxString& testo) {
    if (riga >= m_righe.GetCount())
        return false;
    // Margin and markup take what is typed when the change computes them: a text that
    // reads as the one shown stands for the value kept behind it.
    if (colonna == COL_MARGINE || colonna == COL_RICARICO)
        return true;
    const crvCampoCella<RigaFornitura> campo = CampoProprio(colonna);
    if (!campo.IsCampo())
        return crvGrigliaRigheDocumento::ScriviCella(riga, colonna, testo);
    return campo.Scrivi(m_righe[riga], testo);
}

void crvGrigliaRigheFornitura::AccodaRigaVuota(bool perTab) {
    // A supply's empty row has no packages, whichever command made it; the Tab key's
    // starts at an average cost of 0, the button's with none.
    RigaFornitura r;
    if (perTab)
        r.costo_medio = 0.0;
    r.quantita = 1.0;
    r.iva_perc = ivaNuovaRiga;
    r.prezzo_base = r.sconto = r.prezzo_unitario = r.totale = 0.0;
    r.peso_lordo = r.tara = r.peso_netto = r.colli = 0.0;
    r.prezzo_listino = r.prezzo_listino2 = r.prezzo_listino3 = 0.0;
    r.margine = r.ricarico = 0.0;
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
            m_salvate[r.id] = {{crvCaricoFornitura::ChiaveDi(r), r.quantita.Valore(),
                                r.prezzo_unitario.Valore()},
                               r.costo_medio,
                               r.prezzo_listino,
                               r.ricarico,
                               r.margine};
}

bool crvGrigliaRigheFornitura::ComeCaricata(int riga, double q, double u) const {
    if (m_righe[riga].id.empty() || m_salvate.find(m_righe[riga].id) == m_salvate.end())
        return false;
    const auto chiave = crvCaricoFornitura::ChiaveDi(m_righe[riga]);
    std::vector<std::pair<crvApportoRiga, std::optional<crvApportoRiga>>> righe;
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        const RigaFornitura& x = m_righe[i];
        const bool questa = static_cast<int>(i) == riga;
        crvApportoRiga ora{crvCaricoFornitura::ChiaveDi(x), questa ? q : x.quantita.Valore(),
                           questa ? u : x.prezzo_unitario.Valore()};
        auto s = x.id.empty() ? m_salvate.end() : m_salvate.find(x.id);
        righe.emplace_back(ora, s == m_salvate.end() ? std::optional<crvApportoRiga>()
                                                     : s->second.apporto);
    }
    size_t salvate = 0;
    for (const auto& s : m_salvate)
        if (s.second.apporto.chiave == chiave)
            ++salvate;
    return crvAritmeticaFornitura::ComeSalvate(chiave, righe, salvate);
}

bool crvGrigliaRigheFornitura::CercaProdotto(int riga, bool perCodiceBarre, RigaFornitura& p) {
    const wxString valore = perCodiceBarre ? m_righe[riga].codice_barre : m_righe[riga].codice;
    // The empty text would find whatever product has no code.
    if (valore.empty())
        return false;
    wxString sql = wxString("SELECT * FROM magazzino WHERE (magazzino.") +
                   (perCodiceBarre ? "codice_barre" : "codice") + " = ?);";
    bool trovato = false;
    bool ok = m_db->Esegui(sql, {valore}, [&](const crvRigaDb& d) {
        // With several products of one code the last one counts.
        trovato = true;
        p.codice_barre = d.TestoEsatto(2);
        p.codice = d.TestoEsatto(3);
        p.descrizione = d.TestoEsatto(4);
        p.costo_acquisto = d.Importo(5);
        p.unita_misura = d.TestoEsatto(8);
        p.peso_lordo = d.Importo(9);
        p.tara = d.Importo(10);
        p.peso_netto = d.Importo(11);
        p.colli = d.Importo(12);
        p.iva_perc = d.Importo(13);
        p.lotto = d.TestoEsatto(14);
        p.prezzo_listino = d.Importo(15);
        p.prezzo_listino2 = d.Importo(16);
        p.costo_medio = d.Importo(17);
        p.margine = d.Importo(25);
        p.ricarico = d.Importo(26);
        p.prezzo_listino3 = d.Importo(33);
        return true;
    });
    if (!ok)
        crvSegnalatoreErrori::ErroreLettura(*m_db, "Errore durante la ricerca del prodotto(" + sql +
                                                       "): ");
    if (!trovato)
        return false;
    // The row takes the product's values as a load takes stored ones; margin and
    // markup whole.
    RigaFornitura& r = m_righe[riga];
    r.codice_barre = p.codice_barre;
    r.codice = p.codice;
    r.descrizione = p.descrizione;
    r.quantita = 1.0;
    r.iva_perc = p.iva_perc;
    r.prezzo_base = r.prezzo_unitario = r.totale = p.costo_acquisto;
    r.sconto = 0.0;
    r.prezzo_listino = p.prezzo_listino;
    r.prezzo_listino2 = p.prezzo_listino2;
    r.prezzo_listino3 = p.prezzo_listino3;
    return true;
}

std::optional<double> crvGrigliaRigheFornitura::CostoMedio(int riga, double q, double u,
                                                           double& costoProdotto) {
    auto chiave = crvCaricoFornitura::ChiaveDi(m_righe[riga]);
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
        crvSegnalatoreErrori::ErroreLettura(*m_db, "Errore durante la ricerca del prodotto(" + sql +
                                                       "): ");
        giacenza = costoProdotto = 0;
    }
    // Every row of the product in this supply counts, this one with its new values; what
    // those of them that are stored brought in is taken out of the stock again.
    double quantita = q, valore = q * u, quantitaSalvata = 0, valoreSalvato = 0;
    for (size_t i = 0; i < m_righe.GetCount(); ++i) {
        auto s = m_salvate.find(m_righe[i].id);
        if (!m_righe[i].id.empty() && s != m_salvate.end() && s->second.apporto.chiave == chiave) {
            quantitaSalvata += s->second.apporto.quantita;
            valoreSalvato += s->second.apporto.quantita * s->second.apporto.prezzo;
        }
        if (static_cast<int>(i) == riga || crvCaricoFornitura::ChiaveDi(m_righe[i]) != chiave)
            continue;
        quantita += m_righe[i].quantita.Valore();
        valore += m_righe[i].quantita.Valore() * m_righe[i].prezzo_unitario.Valore();
    }
    crvProdottoPrima prima =
        crvAritmeticaFornitura::Prima(giacenza, costoProdotto, quantitaSalvata, valoreSalvato);
    return crvAritmeticaFornitura::CostoMedio(prima, quantita, valore, costoProdotto,
                                              ComeCaricata(riga, q, u));
}

void crvGrigliaRigheFornitura::CellaCambiata(int r, int c) {
    if (SegnaModifica)
        SegnaModifica();
    if (!m_righe.IsIndice(r) || !modificabile)
        return;
    // A value typed again as it stood changes nothing, and computes nothing.
    if (!CellaCambiataDavvero(r, c))
        return;
    RigaFornitura& record = m_righe[r];
    // What the cell typed into said; margin and markup wait for it below.
    const wxString* puntatoreDigitato = Digitato(r, c);
    const wxString digitato = puntatoreDigitato ? *puntatoreDigitato : wxString();
    // The defaults fill a new row's empty cells, and a number cell the user empties; a
    // stored row keeps what the file does not hold, so that its quantity (and the stock)
    // moves only when the user types one.
    const struct {
        int colonna;
        crvNumero RigaFornitura::*campo;
        double valore;
    } predefiniti[] = {{COL_QUANTITA, &RigaFornitura::quantita, 1},
                       {COL_IVA, &RigaFornitura::iva_perc, 21},
                       {COL_PREZZO_UNITARIO, &RigaFornitura::prezzo_unitario, 0},
                       {COL_COSTO_MEDIO, &RigaFornitura::costo_medio, 0},
                       {COL_SCONTO, &RigaFornitura::sconto, 0},
                       {COL_PREZZO_BASE, &RigaFornitura::prezzo_base, 0},
                       {COL_TOTALE, &RigaFornitura::totale, 0},
                       {COL_LISTINO, &RigaFornitura::prezzo_listino, 0},
                       {COL_LISTINO2, &RigaFornitura::prezzo_listino2, 0},
                       {COL_LISTINO3, &RigaFornitura::prezzo_listino3, 0}};
    const bool nuova = record.id.empty();
    for (const auto& p : predefiniti)
        if ((nuova || p.colonna == c) && (record.*p.campo).Vuoto())
            record.*p.campo = p.valore;

    // Markup and margin as the row or its product stores them, and what is kept of
    // them at full precision.
    double memorizzato[VF_NUMERO] = {}, tenuto[VF_NUMERO] = {};
    bool riempito[VF_NUMERO] = {};
    auto Percentuali = [&](const RigaFornitura& da) {
        memorizzato[VF_MARGINE] = da.margine.Valore();
        memorizzato[VF_RICARICO] = da.ricarico.Valore();
        const crvPercentualiPrezzo t =
            crvRegolePrezzo::Tenute(Opzionale(da.ricarico), Opzionale(da.margine),
                                    da.prezzo_listino.Valore(), da.costo_medio.Valore());
        tenuto[VF_MARGINE] = t.margine;
        tenuto[VF_RICARICO] = t.ricarico;
        riempito[VF_MARGINE] = t.margineRiempito;
        riempito[VF_RICARICO] = t.ricaricoRiempito;
    };
    Percentuali(record);
    const bool perCodice = c == COL_CODICE_BARRE || c == COL_CODICE;
    // An emptied code or barcode computes nothing: the row keeps its other values.
    const bool calcola =
        !perCodice || !(c == COL_CODICE ? record.codice : record.codice_barre).empty();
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
            Percentuali(prodotto);
        }
    }

    const int campo = c >= 0 && c < COLONNE_RIGHE ? VALORE_DI_COLONNA[c] : VF_NESSUNO;
    // The row's numbers as it holds them, every digit kept; margin and markup as kept
    // behind what their cells show, or as typed over it.
    crvNumeriRigaFornitura v;
    for (int f = 0; f < VF_NUMERO; ++f)
        v.valore[f] = (record.*CAMPI[f]).Valore();
    for (int f : {VF_MARGINE, VF_RICARICO})
        v.valore[f] = f == campo ? crvRegolePrezzo::Percentuale(digitato, memorizzato[f], tenuto[f])
                                 : tenuto[f];
    // A markup or margin typed again as it is shown stands for the one kept: nothing
    // changes.
    if ((campo == VF_MARGINE || campo == VF_RICARICO) && v[campo] == tenuto[campo] &&
        puntatoreDigitato && !digitato.empty())
        return;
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
        }
    }
    // A cost and a list price back at those the row was loaded with stand for the
    // markup and margin it was loaded with, as stored, whatever digits they were worked
    // out to meanwhile; one the user types is his.
    if (auto s = m_salvate.find(record.id); !record.id.empty() && s != m_salvate.end() &&
                                            campo != VF_MARGINE && campo != VF_RICARICO &&
                                            v[VF_COSTO_MEDIO] == s->second.costoMedio.Valore() &&
                                            v[VF_LISTINO] == s->second.listino.Valore()) {
        const std::pair<int, const crvNumero*> caricate[] = {{VF_MARGINE, &s->second.margine},
                                                             {VF_RICARICO, &s->second.ricarico}};
        for (const auto& p : caricate)
            if (!p.second->Vuoto() && p.second->Valore() != v[p.first])
                v.Imposta(p.first, p.second->Valore());
    }
    // Into the row go what was computed and what was typed, and the margin and markup
    // of a product found; the rest stays as held (a product's values as it stores them).
    for (int f = 0; f < VF_NUMERO; ++f) {
        const bool percentuale = f == VF_MARGINE || f == VF_RICARICO;
        // An empty markup or margin goes in as the one that gives the list price back.
        if (!v.scritto[f] && f != campo && !(trovato && percentuale) &&
            !(riempito[f] && v[f] == tenuto[f]))
            continue;
        record.*CAMPI[f] = v[f];
    }
    record.stato = crvStatoRiga::DopoModifica(record.stato);
    Ridisegna();
    if (RigaCambiata)
        RigaCambiata(static_cast<size_t>(r));
}

void crvGrigliaRigheFornitura::AggiungiDalMagazzino(const crvRigaDocumento& p,
                                                    const crvNumero& listino3) {
    if (!modificabile)
        return;
    if (SegnaModifica)
        SegnaModifica();
    RigaFornitura r;
    static_cast<crvRigaDocumento&>(r) = p;
    r.quantita = 1.0;
    r.prezzo_base = r.prezzo_unitario = r.totale = p.costo_acquisto;
    r.sconto = 0.0;
    r.sconto2 = crvNumero();
    if (r.iva_perc == crvNumero(20.0))
        r.iva_perc = 21.0;
    r.prezzo_listino3 = listino3;
    r.costo_acquisto = crvNumero();
    m_righe.Add(r);
    const int nuova = static_cast<int>(m_righe.GetCount()) - 1;
    Aggiorna();
    // The product's average cost with this one unit bought at its purchase price;
    // markup and margin of its list price over its present average cost, or over the
    // new one when no cost was known.
    double costoProdotto = 0;
    auto n = CostoMedio(nuova, 1, p.costo_acquisto.Valore(), costoProdotto);
    m_righe[nuova].costo_medio = n ? *n : 0.0;
    auto margini = crvAritmeticaFornitura::MarginiProdotto(p.prezzo_listino.Valore(),
                                                           p.costo_medio.Valore(), n);
    m_righe[nuova].ricarico = margini.ricarico;
    m_righe[nuova].margine = margini.margine;
    Aggiorna();
    if (TotaliCambiati)
        TotaliCambiati();
}
