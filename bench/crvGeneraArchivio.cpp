// Writes a realistic database file for the benchmarks: created by the program's own
// opening code (schema, version, indexes), then filled in one transaction.
//
//     corvane_genera [--clienti N] [--fornitori N] [--prodotti N] [--fatture N]
//                    [--righe N] [--rate N] [--forniture N] [--righe-forniture N]
//                    [--fvs N] [--righe-fvs N] [--uscite N] [--righe-uscite N]
//                    [--ordini-fornitori N] [--righe-ordini-fornitori N] [--ddt N]
//                    [--righe-ddt N] [--preventivi N] [--righe-preventivi N]
//                    [--ordini-cliente N] [--righe-ordini-cliente N] [--scontrini N]
//                    [--righe-scontrini N] [--note-vendita N] [--righe-note-vendita N]
//                    [--vendite N] [--righe-vendite N] [--etichette N] file.crv
//
// Defaults: 10000 customers, 1000 suppliers, 50000 products, 100000 invoices with
// 1000000 rows and 150000 instalments, and none of the other documents (supplies, FVS
// invoices, outgoing documents, supplier orders, delivery notes, quotes, customer
// orders, receipts, sales notes, sales; the first of each, when asked for, has 500 rows
// of 500 different products, the second 50, a supply's second none; one sale in ten is
// the first customer's), every product's labels unprinted (--etichette N: N products
// miss one to three labels, the others none). The file must not exist. Same sizes, same
// file.
#include "db/crvAperturaDb.h"
#include "db/crvDatabase.h"
#include "db/crvSchema.h"
#include "crvStrumentoBench.h"
#include "db/crvTransazione.h"
#include <wx/filename.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

namespace {
// Sizes given on the command line go from main through this struct into one generator, which
// writes customers, suppliers and products first and the documents after them, all in a single
// transaction. Documents name customers and suppliers by number and products by their place in
// lists that the product step leaves in memory, so that order matters. All random values come from
// one engine with a fixed seed, which makes the order and number of draws part of the result: one
// draw more or less changes what is written after it. The first failed insert is printed and ends
// the run through a chain of false returns.
struct Dimensioni {
    long clienti = 10000;
    long fornitori = 1000;
    long prodotti = 50000;
    long fatture = 100000;
    long righe = 1000000;
    long rate = 150000;
    long forniture = 0;
    long righeForniture = 0;
    long fvs = 0;
    long righeFvs = 0;
    long uscite = 0;
    long righeUscite = 0;
    long ordiniFornitori = 0;
    long righeOrdiniFornitori = 0;
    long ddt = 0;
    long righeDdt = 0;
    long preventivi = 0;
    long righePreventivi = 0;
    long ordiniCliente = 0;
    long righeOrdiniCliente = 0;
    long scontrini = 0;
    long righeScontrini = 0;
    long noteVendita = 0;
    long righeNoteVendita = 0;
    long vendite = 0;
    long righeVendite = 0;
    // Products whose price labels are not all printed; 0: none is printed.
    long etichette = 0;
};

// CITTA and PROV are read with the same index, so entry k of one must belong to entry k of the
// other. Clienti and Fornitori draw that index with a literal 0 to 11; a longer or shorter list
// needs both draws changed.
const char* const CITTA[] = {"Milano",  "Torino", "Bergamo", "Brescia", "Verona", "Padova",
                             "Bologna", "Modena", "Parma",   "Firenze", "Genova", "Como"};
const char* const PROV[] = {"MI", "TO", "BG", "BS", "VR", "PD", "BO", "MO", "PR", "FI", "GE", "CO"};
// Drawn through Uno, which takes the length from the array, so entries can be added without
// touching the callers; the values drawn will differ, though.
const char* const PAGAMENTI[] = {"Rimessa diretta", "Bonifico 30 gg", "Ri.Ba. 60 gg d.f.f.m.",
                                 "Bonifico 90 gg"};
const char* const ARTICOLI[] = {"Vite", "Bullone",  "Rondella",    "Staffa",
                                "Tubo", "Raccordo", "Guarnizione", "Valvola",
                                "Cavo", "Morsetto", "Piastra",     "Molla"};
const char* const MATERIALI[] = {"inox", "zincato", "ottone", "PVC", "acciaio", "alluminio"};

// "INSERT INTO t VALUES(NULL,?,...)" for the table's column count: positional, as
// every writer of the program inserts.
wxString Inserimento(crvDatabase& db, const char* tabella) {
    // Stays 0 if the count can't be read; the statement then has no placeholder at all and doesn't
    // fit the values its caller binds.
    long long colonne = 0;
    db.LeggiIntero(wxString::Format("SELECT COUNT(*) FROM pragma_table_info('%s')", tabella), {},
                   colonne);
    // NULL stands for the first column, the row's id, and leaves SQLite to assign it when that
    // column is the integer primary key.
    wxString sql = wxString::Format("INSERT INTO %s VALUES(NULL", tabella);
    // Starts at 1 because NULL already fills the first column: a table of 4 columns gives
    // VALUES(NULL,?,?,?). A column added to the schema adds a placeholder here, so the value list
    // of that table's writer must grow with it.
    for (long long i = 1; i < colonne; ++i)
        sql += ",?";
    return sql + ")";
}

// Holds what the writers share: the connection, the sizes, the random engine and the product
// lists. Each writer returns true when it has nothing to write and false at its first failed
// insert.
class Generatore {
public:
    // The seed is a constant, so two runs of the same build with the same sizes draw the same
    // sequence.
    Generatore(crvDatabase& db, const Dimensioni& d) : m_db(db), m_d(d), m_caso(20250131) {}

    bool Esegui() {
        // One transaction around all the inserts spares SQLite a commit, with its disk sync, for
        // each row.
        crvTransazione transazione(m_db);
        // The chain runs left to right and stops at the first false. Prodotti has to come before
        // the document writers, which pick from the lists it fills; moving any writer that draws
        // also changes the values of those after it.
        if (!Clienti() || !Fornitori() || !Prodotti() || !Fatture() || !Forniture() || !FVS() ||
            !Uscite() || !OrdiniFornitori() || !DDT() || !Preventivi() || !OrdiniCliente() ||
            !Scontrini() || !NoteVendita() || !Vendite())
            return false;
        // Reached only when all the writers succeeded; a failure above returns without confirming
        // the transaction.
        return transazione.Conferma();
    }

private:
    // Both ends are included and a must not exceed b. Calls such as Tra(1, m_d.clienti) keep to
    // this because no size given on the command line goes below 1.
    long Tra(long a, long b) { return std::uniform_int_distribution<long>(a, b)(m_caso); }
    // Rounds to cents by way of whole cents: 12.3456 becomes 1234.56, then 1235, then 12.35.
    double Importo(double a, double b) {
        return std::round(std::uniform_real_distribution<double>(a, b)(m_caso) * 100) / 100;
    }
    // N is deduced from the array, so the last index is right for whatever list is passed: 0 to 3
    // for PAGAMENTI.
    template <size_t N> const char* Uno(const char* const (&v)[N]) { return v[Tra(0, N - 1)]; }
    // Days stop at 28 so that each month, February included, gives a valid date. The
    // year-month-day form with leading zeros also sorts by date as plain text.
    wxString Data(long anno) {
        return wxString::Format("%04ld-%02ld-%02ld", anno, Tra(1, 12), Tra(1, 28));
    }
    // Prints the database's message at the point of failure, so the callers only have to pass the
    // false on.
    bool Inserisci(const wxString& sql, const crvDatabase::Parametri& valori) {
        if (m_db.Esegui(sql, valori))
            return true;
        std::fprintf(stderr, "%s\n", m_db.UltimoErrore().utf8_str().data());
        return false;
    }

    // Documents later pick a customer as a number from 1 to m_d.clienti, so they count on these
    // rows having the ids 1 to N in the order written.
    bool Clienti() {
        wxString sql = Inserimento(m_db, "clienti");
        for (long i = 1; i <= m_d.clienti; ++i) {
            // One draw for both the city and the province, so that the two agree.
            int c = Tra(0, 11);
            // Positional values: one for each column after the id, in the table's order, empty
            // strings included. The 11-digit number is 10000000000 plus i, so it differs for each
            // customer and doesn't meet the suppliers' numbers, which start from 20000000000.
            if (!Inserisci(sql,
                           {wxString::Format("Cliente %ld S.r.l.", i),
                            wxString::Format("Via Roma %ld", Tra(1, 200)), CITTA[c],
                            wxString::Format("%05ld", Tra(10000, 99999)), PROV[c], "",
                            wxString::Format("%011ld", 10000000000L + i), "",
                            wxString::Format("02 %07ld", Tra(1000000, 9999999)), "",
                            wxString::Format("cliente%ld@example.it", i), "", "", "", "", "", ""}))
                return false;
        }
        return true;
    }

    // Works like Clienti, with the same rule on ids: supplies, outgoing documents, supplier orders
    // and products draw a supplier from 1 to m_d.fornitori.
    bool Fornitori() {
        wxString sql = Inserimento(m_db, "fornitori");
        for (long i = 1; i <= m_d.fornitori; ++i) {
            int c = Tra(0, 11);
            if (!Inserisci(sql, {wxString::Format("Fornitore %ld S.p.A.", i),
                                 wxString::Format("Via Milano %ld", Tra(1, 200)), CITTA[c],
                                 wxString::Format("%05ld", Tra(10000, 99999)), PROV[c],
                                 wxString::Format("%011ld", 20000000000L + i),
                                 wxString::Format("02 %07ld", Tra(1000000, 9999999)), "",
                                 wxString::Format("ordini%ld@example.it", i),
                                 wxString::Format("C%05ld", i), "Bianchi", "Luca", "12",
                                 wxString::Format("F%ld", i)}))
                return false;
        }
        return true;
    }

    // Besides filling the table, leaves each code and description in memory, so that document rows
    // can repeat them without a query.
    bool Prodotti() {
        wxString sql = Inserimento(m_db, "magazzino");
        // With --etichette N, one product in every prodotti/N misses one to three labels.
        const long ogni = m_d.etichette > 0 ? std::max(1L, m_d.prodotti / m_d.etichette) : 0;
        // Counts from 1 while the lists count from 0: product P000001 is at index 0 of m_codici
        // and m_descrizioni.
        for (long i = 1; i <= m_d.prodotti; ++i) {
            // The selling prices in the row are multiples of this cost: a cost of 100 gives 160,
            // 140 and 130. Only the cost itself is rounded to cents.
            double costo = Importo(0.1, 200);
            m_codici.push_back(wxString::Format("P%06ld", i));
            m_descrizioni.push_back(wxString::Format("%s %s %ldx%ld", Uno(ARTICOLI), Uno(MATERIALI),
                                                     Tra(2, 20), Tra(5, 120)));
            // Drawn in this order so the file without --etichette stays as it was.
            const long fornitore = Tra(1, m_d.fornitori);
            // Kept as a whole number because the labels are counted from it; it is turned into a
            // double only for its own column.
            const long giacenza = Tra(0, 500);
            // A stock of 40 and a draw of 2 give 38 printed labels; a stock of 2 and a draw of 3
            // give 0, not a negative count. The extra draw is made only for the picked products,
            // so a run without --etichette uses no random number here.
            const long stampate =
                ogni == 0 ? 0 : (i % ogni == 0 ? std::max(0L, giacenza - Tra(1, 3)) : giacenza);
            // The bar code is 80 followed by 11 digits, 13 in all: product 1 gets 8000001000001.
            // Adding i keeps the codes distinct.
            if (!Inserisci(sql, {fornitore,
                                 wxString::Format("80%011ld", 1000000 + i),
                                 m_codici.back(),
                                 m_descrizioni.back(),
                                 costo,
                                 static_cast<double>(giacenza),
                                 5.0,
                                 "PZ",
                                 0.0,
                                 0.0,
                                 0.0,
                                 1L,
                                 22.0,
                                 "",
                                 costo * 1.6,
                                 costo * 1.4,
                                 costo,
                                 0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 0.0,
                                 30.0,
                                 60.0,
                                 "",
                                 "",
                                 "1",
                                 "2025-01-31 10:00:00",
                                 -1L,
                                 stampate,
                                 costo * 1.3,
                                 "",
                                 ""}))
                return false;
        }
        return true;
    }

    // Has its own loop instead of using Documenti, because an invoice can have several
    // instalments, or none, and none of them gets the fixed 500 and 50 rows.
    bool Fatture() {
        wxString testata = Inserimento(m_db, "fatture");
        wxString riga = Inserimento(m_db, "righe_fatture");
        wxString rata = Inserimento(m_db, "pagamenti_fatture");
        // One year for each full ten thousand invoices, and at least one: the default 100000 gives
        // 10 years, 2016 to 2025.
        long anni = std::max(1L, m_d.fatture / 10000);
        // What has been handed out so far. Each invoice gets the share due up to and including
        // itself, less this, so the remainders of the divisions carry over and the last invoice
        // brings the sum to the size asked for.
        long righeScritte = 0, rateScritte = 0;
        for (long i = 0; i < m_d.fatture; ++i) {
            // Same arithmetic as AnnoNumero. With 100000 invoices, i = 9999 falls in 2016 with
            // number 10000, and i = 10000 falls in 2017 with number 10000 - 10000 + 1 = 1.
            long anno = 2025 - anni + 1 + i * anni / m_d.fatture;
            long numero = i - (anno - (2025 - anni + 1)) * (m_d.fatture / anni) + 1;
            // Rows and instalments spread so the totals come out as asked.
            long righe = (m_d.righe * (i + 1)) / m_d.fatture - righeScritte;
            // The default 150000 instalments over 100000 invoices come out as 1, 2, 1, 2: the
            // shares due are 1, 3, 4, 6, less what was given before.
            long rate = (m_d.rate * (i + 1)) / m_d.fatture - rateScritte;
            wxString data = Data(anno);
            double imponibile = 0;
            // Rows are prepared before the header is written, since the header holds their sum,
            // and inserted after it, since they need its id.
            std::vector<crvDatabase::Parametri> righeFattura;
            for (long r = 0; r < righe; ++r) {
                // An index into the product lists, not a product id. It needs at least one
                // product, which the lower limit of 1 on the options ensures.
                long p = Tra(0, static_cast<long>(m_codici.size()) - 1);
                double quantita = static_cast<double>(Tra(1, 20));
                double prezzo = Importo(0.5, 300);
                imponibile += quantita * prezzo;
                // The leading 0 holds the place of the invoice id, filled in once the header
                // exists.
                righeFattura.push_back({0L, m_codici[p], m_descrizioni[p], quantita, prezzo, 22.0,
                                        "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", 0.0, 0.0, "", 0.0});
            }
            // Adds 22 percent, the rate each row carries, and rounds to cents in one step: 100.00
            // * 122 is 12200, and 12200 / 100 is 122.00.
            double totale = std::round(imponibile * 122) / 100;
            // One value depends on the instalments: an invoice without any gets the full total
            // there, one with instalments gets 0.
            if (!Inserisci(testata, {numero,
                                     anno,
                                     Tra(1, m_d.clienti),
                                     data,
                                     "",
                                     0.0,
                                     imponibile,
                                     totale,
                                     Uno(PAGAMENTI),
                                     1L,
                                     data,
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     "",
                                     0L,
                                     "",
                                     rate ? 0.0 : totale,
                                     "0",
                                     "0",
                                     "",
                                     "",
                                     0.0,
                                     0.0,
                                     "0"}))
                return false;
            // Read before the rows go in, because each of those inserts creates an id of its own.
            long long id = m_db.UltimoId();
            for (auto& valori : righeFattura) {
                valori[0] = id;
                if (!Inserisci(riga, valori))
                    return false;
            }
            // The total is split into equal parts that aren't rounded. With no instalments the
            // body doesn't run, so there is no division by zero. Due dates are drawn anywhere in
            // the invoice's year, independently of the invoice date.
            for (long r = 0; r < rate; ++r)
                if (!Inserisci(rata, {id, Data(anno), Uno(PAGAMENTI), totale / rate, 0.0, ""}))
                    return false;
            righeScritte += righe;
            rateScritte += rate;
        }
        return true;
    }

    // Separate from Documenti because supplies are numbered differently and the second supply gets
    // no fixed number of rows.
    bool Forniture() {
        if (m_d.forniture <= 0)
            return true;
        wxString testata = Inserimento(m_db, "forniture");
        wxString riga = Inserimento(m_db, "righe_forniture");
        long anni = std::max(1L, m_d.forniture / 10000);
        long righeScritte = 0;
        for (long i = 0; i < m_d.forniture; ++i) {
            long anno = 2025 - anni + 1 + i * anni / m_d.forniture;
            // The first supply takes up to 500 rows whatever its fair share; the following ones
            // get the share due so far less what was written.
            long righe = i == 0 ? std::min(500L, m_d.righeForniture)
                                : (m_d.righeForniture * (i + 1)) / m_d.forniture - righeScritte;
            // After the large first supply the difference is negative for a while. With 1000
            // supplies and 10000 rows the second would get 20 - 500 = -480, hence 0; rows start
            // again at i = 50, with 510 - 500 = 10.
            righe = std::max(0L, righe);
            wxString data = Data(anno);
            double imponibile = 0;
            std::vector<crvDatabase::Parametri> righeFornitura;
            for (long r = 0; r < righe; ++r) {
                // The 500 rows of the first supply name 500 different products.
                long p = i == 0 ? r : Tra(0, static_cast<long>(m_codici.size()) - 1);
                double quantita = static_cast<double>(Tra(1, 20));
                double prezzo = Importo(0.5, 300);
                imponibile += quantita * prezzo;
                righeFornitura.push_back({0L, m_codici[p], m_descrizioni[p], quantita, prezzo,
                                          22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "",
                                          prezzo * 1.6, prezzo * 1.4, "", quantita * prezzo,
                                          prezzo, 37.5, 60.0, prezzo * 1.3, 0.0, prezzo});
            }
            double totale = std::round(imponibile * 122) / 100;
            // The number is i + 1 across all the years and doesn't restart in each, unlike the
            // other documents. The draw from 0 to 3 puts the full total in three supplies out of
            // four and 0 in the rest.
            if (!Inserisci(testata, {i + 1, anno, Tra(1, m_d.fornitori), data, "", 0.0,
                                     imponibile, totale, Uno(PAGAMENTI), 1L,
                                     Tra(0, 3) ? totale : 0.0, 1L}))
                return false;
            // As in Fatture, the id is taken before the row inserts create others, then written
            // over the 0 at the front of each row.
            long long id = m_db.UltimoId();
            for (auto& valori : righeFornitura) {
                valori[0] = id;
                if (!Inserisci(riga, valori))
                    return false;
            }
            // Adds the number after the floor at 0, so the surplus of the first supply is worked
            // off by those that follow.
            righeScritte += righe;
        }
        return true;
    }

    // What a generated row is: the product and its quantity and price.
    struct Riga {
        // Index into m_codici and m_descrizioni, counted from 0; not the id of the product's row.
        long prodotto;
        double quantita, prezzo;
    };
    // The rows of document i of n, spread so the total comes out as asked; the first
    // document has 500 rows of different products and the second 50 (or fewer, when
    // fewer are asked for), so the cost of loading can be seen to grow with the rows.
    std::vector<Riga> RigheDocumento(long i, long n, long totale, long& scritte) {
        // With n = 1000 and 10000 rows the first two documents take 500 and 50; the third would
        // get 30 - 550, and rows start again at i = 55 with 560 - 550 = 10. With 300 rows in all,
        // the first takes the 300 and the second gets none. When n is 1 or 2 only the fixed limits
        // apply, so at most 500 or 550 rows are written.
        long righe = i == 0   ? std::min(500L, totale)
                     : i == 1 ? std::min(50L, totale - scritte)
                              : (totale * (i + 1)) / n - scritte;
        // Makes the documents that come while the first two are ahead of their share empty instead
        // of negative.
        righe = std::max(0L, righe);
        std::vector<Riga> v;
        for (long r = 0; r < righe; ++r) {
            // The modulo keeps the index inside the list when there are fewer products than rows;
            // the products then repeat. For the first document no product is drawn at random.
            long p = i == 0 ? r % static_cast<long>(m_codici.size())
                            : Tra(0, static_cast<long>(m_codici.size()) - 1);
            double quantita = static_cast<double>(Tra(1, 20));
            v.push_back({p, quantita, Importo(0.5, 300)});
        }
        // The caller's running total, which has to be carried from one document to the next for
        // the shares to add up.
        scritte += righe;
        return v;
    }
    // Year and number of document i of n: ten thousand a year, numbered from 1 in each.
    void AnnoNumero(long i, long n, long& anno, long& numero) {
        // For n = 20000 there are two years: i = 9999 gives 2024 and number 10000, i = 10000 gives
        // 2025 and number 1. Below 20000 all the documents fall in 2025.
        long anni = std::max(1L, n / 10000);
        anno = 2025 - anni + 1 + i * anni / n;
        numero = i - (anno - (2025 - anni + 1)) * (n / anni) + 1;
    }
    // Writes n documents: `testata` gives the header values from (year, number, date,
    // taxable, total), `riga` a row's values with the header id left 0 in front.
    // With `tabellaRate`, one instalment each: `rata` gives its values from (id, date,
    // total), by default unpaid.
    template <class T, class R>
    bool Documenti(const char* tabella, const char* tabellaRighe, long n, long righe,
                   T testata, R riga, const char* tabellaRate = nullptr,
                   std::function<crvDatabase::Parametri(long long, const wxString&, double)>
                       rata = nullptr) {
        // An empty function selects the usual instalment: the document's date, a random payment
        // method, the whole total, and 0 with an empty date after it.
        if (!rata)
            rata = [&](long long id, const wxString& data, double totale)
                -> crvDatabase::Parametri { return {id, data, Uno(PAGAMENTI), totale, 0.0, ""}; };
        // Kinds that weren't asked for leave here, before any query or draw, so they don't change
        // the rest of the file.
        if (n <= 0)
            return true;
        // Each statement's text is built once and used for all n documents, so the table's columns
        // are counted only once.
        wxString sqlTestata = Inserimento(m_db, tabella);
        wxString sqlRiga = Inserimento(m_db, tabellaRighe);
        wxString sqlRata = tabellaRate ? Inserimento(m_db, tabellaRate) : wxString();
        long scritte = 0;
        for (long i = 0; i < n; ++i) {
            long anno = 0, numero = 0;
            AnnoNumero(i, n, anno, numero);
            // Drawn before the header because its amounts are the sum of the rows.
            std::vector<Riga> righeDoc = RigheDocumento(i, n, righe, scritte);
            double imponibile = 0;
            for (const Riga& r : righeDoc)
                imponibile += r.quantita * r.prezzo;
            // The taxable amount is brought to cents first and the total is worked out from the
            // rounded figure, so the two agree: 59.97 * 122 is 7316.34, rounded to 7316, which
            // gives 73.16.
            imponibile = std::round(imponibile * 100) / 100;
            double totale = std::round(imponibile * 122) / 100;
            wxString data = Data(anno);
            // The callback receives the year first and then the number, while the headers that
            // hold both store the number first; the lambdas below swap them.
            if (!Inserisci(sqlTestata, testata(anno, numero, data, imponibile, totale)))
                return false;
            // Needed by both the rows and the instalment, and read before their inserts create
            // newer ids.
            long long id = m_db.UltimoId();
            for (const Riga& r : righeDoc) {
                crvDatabase::Parametri valori = riga(r);
                // The lists that `riga` returns begin with the product code, without the header
                // id; it is put in front here, for the first column after the row's own id.
                valori.insert(valori.begin(), id);
                if (!Inserisci(sqlRiga, valori))
                    return false;
            }
            // `rata` is called only when there is a table for it, so for the other kinds the
            // default set above goes unused.
            if (tabellaRate && !Inserisci(sqlRata, rata(id, data, totale)))
                return false;
        }
        return true;
    }

    bool FVS() {
        // No instalment table is passed, so only headers and rows are written. The value lists in
        // both lambdas are positional and must match the columns of their tables after the ids.
        return Documenti(
            "fvs", "righe_fvs", m_d.fvs, m_d.righeFvs,
            [&](long anno, long numero, const wxString& data, double imponibile, double totale)
                -> crvDatabase::Parametri {
                return {numero, anno, Tra(1, m_d.clienti), data, "", 0.0, imponibile, totale,
                        data, "", "", "", "", "", "", 0L, Uno(PAGAMENTI)};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", 0.0, 0.0, "", 0.0};
            });
    }

    bool Uscite() {
        return Documenti(
            "uscite", "righe_uscite", m_d.uscite, m_d.righeUscite,
            [&](long anno, long numero, const wxString& data, double imponibile, double totale)
                -> crvDatabase::Parametri {
                // The draw from 0 to 3 gives the full total three times in four, the last one is 0
                // or 1 with equal chance. Neither reaches the instalment, which is written with
                // the default values in any case.
                return {numero, anno,  Tra(1, m_d.fornitori), data, "", 0.0, imponibile, totale,
                        Uno(PAGAMENTI), 1L, data, "", "", "", "", "", "", "", "", "", "", "",
                        "", 0L, "", Tra(0, 3) ? totale : 0.0, Tra(0, 1)};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", 0.0, 0.0, ""};
            },
            "pagamenti_uscite");
    }

    bool OrdiniFornitori() {
        return Documenti(
            "ordini_fornitori", "righe_ordini_fornitori", m_d.ordiniFornitori,
            m_d.righeOrdiniFornitori,
            [&](long anno, long numero, const wxString& data, double, double)
                -> crvDatabase::Parametri {
                // This header has no amounts, so the taxable and total that Documenti works out
                // are left unnamed and unused.
                return {numero, anno, Tra(1, m_d.fornitori), data, "", Uno(PAGAMENTI)};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                // The price comes after an empty value here, not straight after the quantity as in
                // the invoice rows.
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, "",
                        r.prezzo, 22.0};
            });
    }

    bool DDT() {
        return Documenti(
            "ddt", "righe_ddt", m_d.ddt, m_d.righeDdt,
            [&](long anno, long numero, const wxString& data, double imponibile, double totale)
                -> crvDatabase::Parametri {
                // The same date fills three columns, so the document's dates can't contradict one
                // another.
                return {numero, anno, Tra(1, m_d.clienti), data, "", 0.0, imponibile, totale,
                        Uno(PAGAMENTI), 1L, data, data, "09:00", "Mittente", "Scatole",
                        "Vendita", "Franco", "", "", "", "", "", Tra(0, 1) ? "Si" : "No"};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", "", ""};
            });
    }

    bool Preventivi() {
        return Documenti(
            "preventivi", "righe_preventivi", m_d.preventivi, m_d.righePreventivi,
            [&](long anno, long numero, const wxString& data, double imponibile, double totale)
                -> crvDatabase::Parametri {
                return {numero, anno, Tra(1, m_d.clienti), data, "", 0.0, imponibile, totale,
                        Uno(PAGAMENTI), 1L, "", "", "", "", "", ""};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", 0.0, 0.0};
            });
    }

    bool OrdiniCliente() {
        const char* const STATI[] = {"Da evadere", "Parzialmente evaso", "Evaso", "Annullato"};
        return Documenti(
            "ordini_cliente", "righe_ordini_cliente", m_d.ordiniCliente, m_d.righeOrdiniCliente,
            [&](long anno, long numero, const wxString& data, double, double)
                -> crvDatabase::Parametri {
                // Drawn once and kept, because both the state and the date at the end of the row
                // depend on it.
                const char* stato = Uno(STATI);
                // The comparison goes through wxString to compare text, not pointers, and takes
                // the whole string: "Parzialmente evaso" doesn't match, so only "Evaso" gets a
                // date.
                return {numero, anno, Tra(1, m_d.clienti), data, "", Uno(PAGAMENTI), stato,
                        wxString(stato) == "Evaso" ? data : wxString()};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, "", r.prezzo,
                        22.0, ""};
            });
    }

    bool Scontrini() {
        // The header keeps no year, yet the number still restarts in each; from 20000 receipts on,
        // the same number appears under dates of different years.
        return Documenti(
            "scontrini", "righe_scontrini", m_d.scontrini, m_d.righeScontrini,
            [&](long, long numero, const wxString& data, double, double totale)
                -> crvDatabase::Parametri { return {numero, data, totale}; },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "PZ", "", 0.0, 0.0, 0.0};
            });
    }

    bool NoteVendita() {
        return Documenti(
            "note_vendita", "righe_note_vendita", m_d.noteVendita, m_d.righeNoteVendita,
            [&](long anno, long numero, const wxString& data, double imponibile, double)
                -> crvDatabase::Parametri {
                // Stores the taxable amount and no total, and its rows carry no 22.0 either,
                // unlike those of the other documents with prices.
                return {numero, anno, Tra(1, m_d.clienti), data, "", 0.0, imponibile,
                        Uno(PAGAMENTI)};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo, "",
                        "", "PZ", 0.0, 0.0, 0.0, 1L};
            });
    }

    // One sale in ten is customer 1's: the statement of a customer with many sales.
    // Each has one instalment, three in four of them paid on their date.
    bool Vendite() {
        // Counts the calls to the header lambda, which isn't given the document's index. It works
        // because Documenti calls that lambda once for each sale, in order, and it lives here so
        // that it outlasts all of them.
        long quale = 0;
        return Documenti(
            "vendite", "righe_vendite", m_d.vendite, m_d.righeVendite,
            [&](long anno, long numero, const wxString& data, double imponibile, double totale)
                -> crvDatabase::Parametri {
                // Sales 1, 11, 21 and so on go to customer 1 without a draw. The others can also
                // land on customer 1, so its share is slightly over one in ten.
                long cliente = quale++ % 10 == 0 ? 1 : Tra(1, m_d.clienti);
                return {numero, anno, cliente, data, "", 0.0, imponibile, totale,
                        Uno(PAGAMENTI), 1L, data, "", "", "", "", "", "", "", "", "", "", "",
                        "", 0L, "", 0.0, imponibile};
            },
            [&](const Riga& r) -> crvDatabase::Parametri {
                return {m_codici[r.prodotto], m_descrizioni[r.prodotto], r.quantita, r.prezzo,
                        22.0, "", "", "PZ", 0.0, 0.0, 0.0, 1L, "", 0.0, 0.0, ""};
            },
            "pagamenti_vendite",
            [&](long long id, const wxString& data, double totale) -> crvDatabase::Parametri {
                // A single draw decides both the amount paid and its date, so a paid instalment
                // has both and an unpaid one has 0 and an empty date.
                bool pagata = Tra(0, 3) != 0;
                return {id, data, Uno(PAGAMENTI), totale, pagata ? totale : 0.0,
                        pagata ? data : wxString()};
            });
    }

    // Held by reference: the connection must already be open and must outlive the generator.
    crvDatabase& m_db;
    Dimensioni m_d;
    // Shared by all the writers, so a draw added in one of them shifts the values of those that
    // run later.
    std::mt19937 m_caso;
    // Two lists in step, filled by Prodotti, with product i at index i - 1. The document writers
    // only read them.
    std::vector<wxString> m_codici, m_descrizioni;
};
} // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 when this set-up or the arguments fail, 1 when opening or filling the database
    // does, 0 on success.
    crvStrumentoBench strumento(argc, argv);
    if (!strumento.IsOk())
        return 2;

    Dimensioni d;
    wxString file;
    // Ties each option to the field it sets. The pointers lead into d, so the parsing loop writes
    // the sizes directly and a new size needs one line here besides its field.
    struct Opzione {
        const char* nome;
        long* valore;
    } opzioni[] = {{"--clienti", &d.clienti},   {"--fornitori", &d.fornitori},
                   {"--prodotti", &d.prodotti}, {"--fatture", &d.fatture},
                   {"--righe", &d.righe},       {"--rate", &d.rate},
                   {"--forniture", &d.forniture}, {"--righe-forniture", &d.righeForniture},
                   {"--fvs", &d.fvs},             {"--righe-fvs", &d.righeFvs},
                   {"--uscite", &d.uscite},       {"--righe-uscite", &d.righeUscite},
                   {"--ordini-fornitori", &d.ordiniFornitori},
                   {"--righe-ordini-fornitori", &d.righeOrdiniFornitori},
                   {"--ddt", &d.ddt},             {"--righe-ddt", &d.righeDdt},
                   {"--preventivi", &d.preventivi}, {"--righe-preventivi", &d.righePreventivi},
                   {"--ordini-cliente", &d.ordiniCliente},
                   {"--righe-ordini-cliente", &d.righeOrdiniCliente},
                   {"--scontrini", &d.scontrini}, {"--righe-scontrini", &d.righeScontrini},
                   {"--note-vendita", &d.noteVendita}, {"--righe-note-vendita", &d.righeNoteVendita},
                   {"--vendite", &d.vendite},     {"--righe-vendite", &d.righeVendite},
                   {"--etichette", &d.etichette}};
    // A value of 0, or text that isn't a number, becomes 1. A kind of document therefore stays at
    // 0 only when its option isn't given, and the divisions and draws by size have at least 1 to
    // work with.
    for (int i = 1; i < argc; ++i) {
        bool presa = false;
        for (const Opzione& o : opzioni)
            if (!std::strcmp(argv[i], o.nome) && i + 1 < argc) {
                *o.valore = std::max(1L, std::atol(argv[++i]));
                presa = true;
            }
        // Anything that isn't an option with a value after it is taken as the file name, and the
        // last such argument counts.
        if (!presa)
            file = wxString::FromUTF8(argv[i]);
    }
    // An existing path is refused before anything is opened, so a database already there is never
    // filled a second time.
    if (file.empty() || wxFileName::Exists(file)) {
        std::fprintf(stderr, "uso: corvane_genera [--clienti N] [--fornitori N] [--prodotti N] "
                             "[--fatture N] [--righe N] [--rate N] [--forniture N] "
                             "[--righe-forniture N] [--fvs N] [--righe-fvs N] [--uscite N] "
                             "[--righe-uscite N] [--ordini-fornitori N] "
                             "[--righe-ordini-fornitori N] [--ddt N] [--righe-ddt N] "
                             "[--preventivi N] [--righe-preventivi N] [--ordini-cliente N] "
                             "[--righe-ordini-cliente N] [--scontrini N] [--righe-scontrini N] "
                             "[--note-vendita N] [--righe-note-vendita N] [--vendite N] "
                             "[--righe-vendite N] [--etichette N] file.crv (nuovo)\n");
        return 2;
    }

    // The time reported covers opening, filling and closing.
    auto inizio = std::chrono::steady_clock::now();
    crvDatabase db;
    crvAperturaDb apertura(db);
    wxString versione;
    if (!apertura.Apri(file, true, versione))
        return 1;
    // The transaction lives inside Esegui, so it has ended by the time the database is closed
    // below.
    if (!Generatore(db, d).Esegui())
        return 1;
    // Closed before the clock is read and before the file's size is taken, so that both include
    // what closing still has to write.
    db.Chiudi();
    double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    // The counts are the sizes asked for, not counted back from the tables; the size is in units
    // of a million bytes.
    std::printf("%s: %ld clienti, %ld fornitori, %ld prodotti, %ld fatture, %ld righe, %ld rate, "
                "%ld forniture, %ld fvs, %ld uscite, %ld ordini fornitori (%.1f s, %.1f MB)\n",
                file.utf8_str().data(), d.clienti, d.fornitori, d.prodotti, d.fatture, d.righe,
                d.rate, d.forniture, d.fvs, d.uscite, d.ordiniFornitori, secondi,
                wxFileName(file).GetSize().ToDouble() / 1e6);
    return 0;
}
