#include "support/crvTestPdf.h"
#include "common/crvDisegnoStampa.h"
#include "common/crvPrintoutBase.h"
#include "common/crvStampante.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestStampa.h"
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <wx/regex.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace {

// A file name led by the running test's name: the copies kept for a person to look at
// come from tests of several printouts that use the same names.
wxString ConNomeDellaProva(const wxString& nome) {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? wxString::Format("%s.%s.", t->test_suite_name(), t->name()) + nome : nome;
}

// ---- The GTK print dialog, answered as a user would --------------------------------

// The answer runs from a GLib timeout inside the dialog's own main loop: first the
// settings (printer, file, format) go in, then OK once the dialog has selected that
// printer, which it does asynchronously while the file backend lists it.
struct crvRispostaDialogo {
    std::string uri;
    std::string stampante; // the file printer's name, as GTK translates it
    gint64 scadenza = 0;
    bool impostata = false;
    bool risposto = false;
    std::string errore;
};

GtkWidget* DialogoVisibile() {
    GtkWidget* trovato = nullptr;
    GList* finestre = gtk_window_list_toplevels();
    for (GList* f = finestre; f; f = f->next) {
        GtkWidget* w = GTK_WIDGET(f->data);
        if (GTK_IS_PRINT_UNIX_DIALOG(w) && gtk_widget_get_visible(w))
            trovato = w;
    }
    g_list_free(finestre);
    return trovato;
}

gboolean Rispondi(gpointer dati) {
    auto* r = static_cast<crvRispostaDialogo*>(dati);
    GtkWidget* dialogo = DialogoVisibile();
    if (g_get_monotonic_time() > r->scadenza) {
        r->errore = !dialogo        ? "the GTK print dialog never showed"
                    : !r->impostata ? "the GTK print dialog took no settings"
                                    : "the GTK print dialog never selected \"" + r->stampante + "\"";
        if (dialogo)
            gtk_dialog_response(GTK_DIALOG(dialogo), GTK_RESPONSE_CANCEL);
        return G_SOURCE_REMOVE;
    }
    if (!dialogo)
        return G_SOURCE_CONTINUE;
    GtkPrintUnixDialog* stampa = GTK_PRINT_UNIX_DIALOG(dialogo);
    if (!r->impostata) {
        GtkPrintSettings* impostazioni = gtk_print_settings_new();
        gtk_print_settings_set_printer(impostazioni, r->stampante.c_str());
        gtk_print_settings_set(impostazioni, GTK_PRINT_SETTINGS_OUTPUT_URI, r->uri.c_str());
        gtk_print_settings_set(impostazioni, GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        gtk_print_unix_dialog_set_settings(stampa, impostazioni);
        g_object_unref(impostazioni);
        r->impostata = true;
        return G_SOURCE_CONTINUE;
    }
    GtkPrinter* scelta = gtk_print_unix_dialog_get_selected_printer(stampa);
    if (!scelta || r->stampante != gtk_printer_get_name(scelta))
        return G_SOURCE_CONTINUE;
    r->risposto = true;
    gtk_dialog_response(GTK_DIALOG(dialogo), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

// ---- Programs of poppler and zbar ----------------------------------------------------

wxString Virgolette(const wxString& s) {
    wxString q = s;
    q.Replace("'", "'\\''");
    return "'" + q + "'";
}

// Runs a shell command and gives its standard output; false when it fails.
bool Esegui(const wxString& comando, std::string* uscita) {
    FILE* p = popen(comando.utf8_str().data(), "r");
    if (!p)
        return false;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        if (uscita)
            uscita->append(buf, n);
    return pclose(p) == 0;
}

wxString Entita(wxString s) {
    if (s.find('&') == wxString::npos)
        return s;
    s.Replace("&lt;", "<");
    s.Replace("&gt;", ">");
    s.Replace("&quot;", "\"");
    s.Replace("&apos;", "'");
    s.Replace("&#39;", "'");
    s.Replace("&amp;", "&");
    return s;
}

// ---- Faults ----------------------------------------------------------------------------

struct crvRettangolo {
    double x0, y0, x1, y1;
    bool Contiene(const crvParolaPdf& p, double tolleranza) const {
        return p.x0 >= x0 - tolleranza && p.x1 <= x1 + tolleranza && p.y0 >= y0 - tolleranza &&
               p.y1 <= y1 + tolleranza;
    }
    // Interiors meet by more than the tolerance both ways.
    bool Interseca(const crvParolaPdf& p, double tolleranza) const {
        return std::min(p.x1, x1) - std::max(p.x0, x0) > tolleranza &&
               std::min(p.y1, y1) - std::max(p.y0, y0) > tolleranza;
    }
};

// Where the printer put the logical page on the paper, in points.
struct crvPosa {
    double ox = 0, oy = 0, sx = 1, sy = 1;
    double X(double x) const { return ox + x * sx; }
    double Y(double y) const { return oy + y * sy; }
};

crvPosa PosaDellaPagina(wxPrintout& printout, const wxSize& logica) {
    crvPosa posa;
    int ppiX = 72, ppiY = 72, w = 0, h = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    printout.GetPageSizePixels(&w, &h);
    // Our printouts fit the page to the area the context gives it, which may be smaller
    // than the paper and start inside it.
    wxPoint origine;
    if (auto* nostro = dynamic_cast<crvPrintoutBase*>(&printout))
        if (nostro->AreaStampa().x > 0 && nostro->AreaStampa().y > 0) {
            w = nostro->AreaStampa().x;
            h = nostro->AreaStampa().y;
            origine = nostro->OrigineStampa();
        }
    const wxRect carta = printout.GetPaperRectPixels();
    if (ppiX <= 0 || ppiY <= 0 || w <= 0 || h <= 0)
        return posa;
    // The context's origin is the printable area's corner; the paper begins at
    // carta's corner (zero or negative) from it.
    posa.ox = (origine.x - carta.x) * 72.0 / ppiX;
    posa.oy = (origine.y - carta.y) * 72.0 / ppiY;
    posa.sx = double(w) / logica.x * 72.0 / ppiX;
    posa.sy = double(h) / logica.y * 72.0 / ppiY;
    return posa;
}

wxString Descrivi(const crvParolaPdf& p) {
    return wxString::Format("\"%s\" (%.1f, %.1f)-(%.1f, %.1f)", p.testo, p.x0, p.y0, p.x1, p.y1);
}

std::vector<wxString> Parole(const wxString& testo) {
    std::vector<wxString> parole;
    wxStringTokenizer t(testo, " \t\r\n", wxTOKEN_STRTOK);
    while (t.HasMoreTokens())
        parole.push_back(t.GetNextToken());
    return parole;
}

} // namespace

wxString crvPaginaPdf::Testo() const {
    wxString s;
    for (const crvParolaPdf& p : parole)
        s += (s.empty() ? "" : " ") + p.testo;
    return s;
}

bool crvPaginaPdf::Contiene(const wxString& testo) const {
    const std::vector<wxString> cercate = Parole(testo);
    if (cercate.empty())
        return true;
    // A word of the text may be cut over two lines: compare the characters without
    // the blanks, from a word's start.
    wxString cercato;
    for (const wxString& c : cercate)
        cercato += c;
    for (size_t i = 0; i < parole.size(); ++i) {
        wxString seguito;
        for (size_t j = i; j < parole.size() && seguito.length() < cercato.length(); ++j)
            seguito += parole[j].testo;
        if (seguito.StartsWith(cercato))
            return true;
    }
    return false;
}

const crvParolaPdf* crvPaginaPdf::Trova(const wxString& parola) const {
    for (const crvParolaPdf& p : parole)
        if (p.testo == parola)
            return &p;
    return nullptr;
}

int crvPaginaPdf::Volte(const wxString& parola) const {
    int volte = 0;
    for (const crvParolaPdf& p : parole)
        volte += p.testo == parola;
    return volte;
}

wxString crvPaginaPdf::Accanto(const wxString& testo) const {
    const std::vector<wxString> cercate = Parole(testo);
    for (size_t i = 0; !cercate.empty() && i + cercate.size() <= parole.size(); ++i) {
        bool uguali = true;
        for (size_t j = 0; uguali && j < cercate.size(); ++j)
            uguali = parole[i + j].testo == cercate[j];
        if (!uguali)
            continue;
        const crvParolaPdf& ultima = parole[i + cercate.size() - 1];
        const crvParolaPdf* vicina = nullptr;
        for (const crvParolaPdf& p : parole)
            if (std::abs(p.y0 - ultima.y0) < 1 && p.x0 > ultima.x1 &&
                (!vicina || p.x0 < vicina->x0))
                vicina = &p;
        if (vicina)
            return vicina->testo;
    }
    return wxString();
}

std::vector<crvPaginaPdf> crvTestPdf::Leggi(const wxString& percorsoPdf) {
    std::vector<crvPaginaPdf> pagine;
    std::string xml;
    if (!Esegui("pdftotext -bbox-layout " + Virgolette(percorsoPdf) + " - 2>/dev/null", &xml)) {
        ADD_FAILURE() << "pdftotext could not read " << percorsoPdf.utf8_str();
        return pagine;
    }
    // One pass over the text: a document of many pages has megabytes of it, so a tag
    // is looked at in place, never copied.
    auto attributo = [](std::string_view tag, std::string_view nome) {
        for (size_t i = tag.find(nome); i != std::string_view::npos; i = tag.find(nome, i + 1))
            if (i > 0 && tag[i - 1] == ' ' && tag.compare(i + nome.size(), 2, "=\"") == 0)
                return std::strtod(tag.data() + i + nome.size() + 2, nullptr);
        return 0.0;
    };
    size_t da = 0;
    while ((da = xml.find('<', da)) != std::string::npos) {
        const size_t fineTag = xml.find('>', da);
        if (fineTag == std::string::npos)
            break;
        const std::string_view tag(xml.data() + da, fineTag - da);
        da = fineTag + 1;
        if (tag.compare(0, 6, "<page ") == 0) {
            crvPaginaPdf p;
            p.larghezza = attributo(tag, "width");
            p.altezza = attributo(tag, "height");
            pagine.push_back(p);
        } else if (tag.compare(0, 6, "<word ") == 0 && !pagine.empty()) {
            crvParolaPdf w;
            w.x0 = attributo(tag, "xMin");
            w.y0 = attributo(tag, "yMin");
            w.x1 = attributo(tag, "xMax");
            w.y1 = attributo(tag, "yMax");
            const size_t fine = xml.find("</word>", da);
            w.testo = Entita(
                wxString::FromUTF8(xml.data() + da, fine == std::string::npos ? 0 : fine - da));
            pagine.back().parole.push_back(w);
        }
    }
    return pagine;
}

std::vector<crvPaginaPdf> crvTestPdf::Stampa(wxPrintout& printout, const wxString& percorsoPdf) {
    return StampaCon(
        [&printout] {
            if (dynamic_cast<crvPrintoutBase*>(&printout))
                return crvStampante::Stampa(nullptr, printout) == crvStampante::STAMPATA;
            wxPrintDialogData dati;
            wxPrinter stampante(&dati);
            return stampante.Print(nullptr, &printout, true);
        },
        percorsoPdf);
}

std::vector<crvPaginaPdf> crvTestPdf::StampaCon(const std::function<bool()>& stampa,
                                                const wxString& percorsoPdf) {
    // Only the file backend: no printer server to wait for.
    setenv("GTK_PRINT_BACKENDS", "file", 1);
    if (wxFileExists(percorsoPdf))
        wxRemoveFile(percorsoPdf);
    crvRispostaDialogo risposta;
    wxFileName assoluto(percorsoPdf);
    assoluto.MakeAbsolute();
    gchar* uri = g_filename_to_uri(assoluto.GetFullPath().utf8_str().data(), nullptr, nullptr);
    risposta.uri = uri ? uri : "";
    g_free(uri);
    risposta.stampante = g_dgettext("gtk30", "Print to File");
    // Generous: the dialog and the backend come up slowly on a loaded machine.
    risposta.scadenza = g_get_monotonic_time() + 120 * G_USEC_PER_SEC;
    const guint sorgente = g_timeout_add(50, Rispondi, &risposta);

    crvTestDialoghi& dialoghi = crvTestDialoghi::Get();
    const size_t primaDi = dialoghi.Numero();
    dialoghi.Rispondi(wxID_NONE); // the print dialog is shown, and answered above
    const bool stampata = stampa();
    if (!risposta.risposto && risposta.errore.empty())
        g_source_remove(sorgente);

    std::vector<crvPaginaPdf> pagine;
    if (!risposta.errore.empty()) {
        ADD_FAILURE() << risposta.errore;
        return pagine;
    }
    if (!stampata || dialoghi.Numero() != primaDi + 1) {
        ADD_FAILURE() << "the print did not happen (" << dialoghi.Numero() - primaDi
                      << " boxes shown)";
        return pagine;
    }
    if (!wxFileExists(percorsoPdf)) {
        ADD_FAILURE() << "no PDF at " << percorsoPdf.utf8_str();
        return pagine;
    }
    // A copy for a person to look at, where CORVANE_PDF names a folder: numbered, as
    // a test may print several files of one name.
    wxString cartella;
    if (wxGetEnv("CORVANE_PDF", &cartella)) {
        static int copie = 0;
        const wxString nome = wxString::Format("%03d.", ++copie) + ConNomeDellaProva(assoluto.GetFullName());
        wxCopyFile(percorsoPdf, wxFileName(cartella, nome).GetFullPath());
    }
    return Leggi(percorsoPdf);
}

namespace {
// Where the printer put the logical page on the PDF's paper, in points: from the area
// the printout fitted the page to, scaled by the PDF's own size (a check run since,
// such as Difetti, has drawn the printout on contexts of other sizes).
crvPosa PosaSullaCarta(wxPrintout& printout, const crvPaginaPdf& pagina) {
    crvPosa posa;
    wxSize logica = crvPrintoutBase::PAGINA_STANDARD;
    auto* nostro = dynamic_cast<crvPrintoutBase*>(&printout);
    if (nostro)
        logica = nostro->PaginaLogica();
    posa.sx = pagina.larghezza / logica.x;
    posa.sy = pagina.altezza / logica.y;
    if (nostro && nostro->CartaStampa().x > 0 && nostro->CartaStampa().y > 0) {
        const double kx = pagina.larghezza / nostro->CartaStampa().x;
        const double ky = pagina.altezza / nostro->CartaStampa().y;
        posa.ox = nostro->OrigineStampa().x * kx;
        posa.oy = nostro->OrigineStampa().y * ky;
        posa.sx = nostro->AreaStampa().x * kx / logica.x;
        posa.sy = nostro->AreaStampa().y * ky / logica.y;
    }
    return posa;
}

void InOrdineDiLettura(crvPaginaPdf& pagina) {
    // Lines of one text share their top to a fraction of a point.
    std::stable_sort(pagina.parole.begin(), pagina.parole.end(),
                     [](const crvParolaPdf& u, const crvParolaPdf& v) {
                         if (std::abs(u.y0 - v.y0) > 1)
                             return u.y0 < v.y0;
                         return u.x0 < v.x0;
                     });
}
} // namespace

crvPaginaPdf crvTestPdf::Colonna(wxPrintout& printout, const crvPaginaPdf& pagina, int xDa,
                                 int xA) {
    const crvPosa posa = PosaSullaCarta(printout, pagina);
    const double da = posa.X(xDa) - 0.5, a = posa.X(xA) + 0.5;
    crvPaginaPdf colonna = pagina;
    colonna.parole.clear();
    for (const crvParolaPdf& p : pagina.parole)
        if (p.x0 >= da && p.x1 <= a)
            colonna.parole.push_back(p);
    InOrdineDiLettura(colonna);
    return colonna;
}

crvPaginaPdf crvTestPdf::Riquadro(wxPrintout& printout, const crvPaginaPdf& pagina,
                                  const wxRect& riquadro) {
    const crvPosa posa = PosaSullaCarta(printout, pagina);
    const double x0 = posa.X(riquadro.x) - 0.5, x1 = posa.X(riquadro.x + riquadro.width) + 0.5;
    const double y0 = posa.Y(riquadro.y) - 0.5, y1 = posa.Y(riquadro.y + riquadro.height) + 0.5;
    crvPaginaPdf dentro = pagina;
    dentro.parole.clear();
    for (const crvParolaPdf& p : pagina.parole)
        if (p.x0 >= x0 && p.x1 <= x1 && p.y0 >= y0 && p.y1 <= y1)
            dentro.parole.push_back(p);
    InOrdineDiLettura(dentro);
    return dentro;
}

wxString crvTestPdf::Difetti(wxPrintout& printout, const std::vector<crvPaginaPdf>& pagine) {
    wxString difetti;
    auto difetto = [&](int pagina, const wxString& s) {
        difetti += wxString::Format("page %d: ", pagina) + s + "\n";
    };
    // Tolerances in points: glyph boxes of adjacent texts touch; half a point is
    // well under any real overprint.
    const double tolleranza = 0.5;

    wxSize logica = crvPrintoutBase::PAGINA_STANDARD;
    if (auto* nostro = dynamic_cast<crvPrintoutBase*>(&printout))
        logica = nostro->PaginaLogica();
    const crvPosa posa = PosaDellaPagina(printout, logica);

    crvTestStampa disegno(printout);
    if (disegno.NumeroPagine() != int(pagine.size()))
        difetti += wxString::Format("the PDF has %d pages, the printout %d\n", int(pagine.size()),
                                    disegno.NumeroPagine());

    for (size_t n = 0; n < pagine.size(); ++n) {
        const int numero = int(n) + 1;
        const crvPaginaPdf& pagina = pagine[n];
        const std::vector<crvParolaPdf>& parole = pagina.parole;
        // The page as the printer fitted it: the paper's printable area.
        const crvPosa sullaCarta = PosaSullaCarta(printout, pagina);
        const double sinistra = std::max(0.0, sullaCarta.X(0)), alto = std::max(0.0, sullaCarta.Y(0));
        const double destra = std::min(pagina.larghezza, sullaCarta.X(logica.x));
        const double basso = std::min(pagina.altezza, sullaCarta.Y(logica.y));
        for (size_t i = 0; i < parole.size(); ++i) {
            const crvParolaPdf& p = parole[i];
            if (p.x0 < sinistra - tolleranza || p.y0 < alto - tolleranza ||
                p.x1 > destra + tolleranza || p.y1 > basso + tolleranza)
                difetto(numero, "off the page: " + Descrivi(p));
            const crvRettangolo r{p.x0, p.y0, p.x1, p.y1};
            for (size_t j = i + 1; j < parole.size(); ++j)
                if (r.Interseca(parole[j], tolleranza))
                    difetto(numero, "overlap: " + Descrivi(p) + " and " + Descrivi(parole[j]));
        }
        if (numero > disegno.NumeroPagine())
            continue;
        const crvPaginaStampata disegnata = disegno.Pagina(numero);

        // The page's edges: box outlines and lines. Openings (white boxes without a
        // visible edge) hide the part of an edge where a caption sits; a coloured fill
        // covers what it partly overlaps.
        std::vector<crvRettangolo> varchi, fondi, segmenti;
        auto visibile = [](const wxColour& c) { return c.IsOk() && c != *wxWHITE; };
        auto segmento = [&](double xa, double ya, double xb, double yb) {
            segmenti.push_back({std::min(xa, xb), std::min(ya, yb), std::max(xa, xb),
                                std::max(ya, yb)});
        };
        for (const crvRettangoloStampato& q : disegnata.rettangoli) {
            const crvRettangolo r{posa.X(q.riquadro.x), posa.Y(q.riquadro.y),
                                  posa.X(q.riquadro.x + q.riquadro.width),
                                  posa.Y(q.riquadro.y + q.riquadro.height)};
            if (!visibile(q.bordo) && !visibile(q.riempimento))
                varchi.push_back(r);
            if (visibile(q.riempimento))
                fondi.push_back(r);
            if (visibile(q.bordo)) {
                segmento(r.x0, r.y0, r.x1, r.y0);
                segmento(r.x0, r.y1, r.x1, r.y1);
                segmento(r.x0, r.y0, r.x0, r.y1);
                segmento(r.x1, r.y0, r.x1, r.y1);
            }
        }
        for (const crvLineaStampata& l : disegnata.linee)
            if (visibile(l.colore))
                segmento(posa.X(l.da.x), posa.Y(l.da.y), posa.X(l.a.x), posa.Y(l.a.y));
        for (const crvParolaPdf& p : parole) {
            for (const crvRettangolo& f : fondi)
                if (f.Interseca(p, tolleranza) && !f.Contiene(p, tolleranza))
                    difetto(numero, wxString::Format("partly under the filled box "
                                                     "(%.1f, %.1f)-(%.1f, %.1f): ",
                                                     f.x0, f.y0, f.x1, f.y1) +
                                        Descrivi(p));
            for (const crvRettangolo& s : segmenti) {
                // The stretch of the edge inside the word's box, if the edge runs
                // through it.
                const bool orizzontale = s.y1 - s.y0 < s.x1 - s.x0;
                crvRettangolo tratto{std::max(s.x0, p.x0), std::max(s.y0, p.y0),
                                     std::min(s.x1, p.x1), std::min(s.y1, p.y1)};
                const bool dentro =
                    orizzontale ? s.y0 > p.y0 + tolleranza && s.y0 < p.y1 - tolleranza &&
                                      tratto.x1 - tratto.x0 > tolleranza
                                : s.x0 > p.x0 + tolleranza && s.x0 < p.x1 - tolleranza &&
                                      tratto.y1 - tratto.y0 > tolleranza;
                if (!dentro)
                    continue;
                bool nascosto = false;
                for (const crvRettangolo& v : varchi)
                    nascosto = nascosto || (v.x0 <= tratto.x0 + tolleranza &&
                                            v.x1 >= tratto.x1 - tolleranza &&
                                            v.y0 <= tratto.y0 + tolleranza &&
                                            v.y1 >= tratto.y1 - tolleranza);
                if (!nascosto)
                    difetto(numero, wxString::Format("an edge (%.1f, %.1f)-(%.1f, %.1f) "
                                                     "runs through ",
                                                     s.x0, s.y0, s.x1, s.y1) +
                                        Descrivi(p));
            }
        }

        // The words are those drawn, in any order. Where a text is cut or wrapped at
        // its width, the place falls by a character or a word differently on the
        // reference context than on the printer: a word left over on one side is no
        // fault while the other side's page holds it within its texts.
        std::map<wxString, int> conto;
        wxString tuttoDisegnato, tuttoPdf;
        for (const crvTestoStampato& t : disegnata.testi)
            for (const wxString& w : Parole(t.testo)) {
                ++conto[w];
                tuttoDisegnato += w;
            }
        for (const crvParolaPdf& p : parole) {
            --conto[p.testo];
            tuttoPdf += p.testo;
        }
        // Nor is a word whose characters the other side's left-over words hold (a
        // code cut over lines at another character).
        std::map<wxUniChar, int> restiDisegnati, restiPdf;
        for (const auto& c : conto)
            for (wxUniChar ch : c.first)
                (c.second > 0 ? restiDisegnati : restiPdf)[ch] += std::abs(c.second);
        auto nei = [](std::map<wxUniChar, int> resti, const wxString& parola) {
            for (wxUniChar ch : parola)
                if (--resti[ch] < 0)
                    return false;
            return true;
        };
        // A line cut at the end of its room carries the mark after the part it holds,
        // and that part too falls by the context.
        auto senzaSegno = [](wxString parola) {
            if (parola.EndsWith(crvDisegnoStampa::SEGUE))
                parola.RemoveLast();
            return parola;
        };
        for (const auto& c : conto)
            if ((c.second > 0 && nei(restiPdf, c.first)) || (c.second < 0 && nei(restiDisegnati, c.first)))
                continue;
            else if (c.second > 0 && !tuttoPdf.Contains(senzaSegno(c.first)))
                difetto(numero, wxString::Format("\"%s\" drawn %d more times than the PDF has it",
                                                 c.first, c.second));
            else if (c.second < 0 && !tuttoDisegnato.Contains(senzaSegno(c.first)))
                difetto(numero, wxString::Format("\"%s\" in the PDF %d more times than drawn",
                                                 c.first, -c.second));
    }
    return difetti;
}

bool crvTestPdf::Png(const wxString& percorsoPdf, int pagina, const wxString& percorsoPng, int dpi) {
    wxFileName png(percorsoPng);
    const wxString radice = png.GetPathWithSep() + png.GetName();
    const wxString comando = wxString::Format("pdftoppm -png -singlefile -r %d -f %d -l %d ", dpi,
                                              pagina, pagina) +
                             Virgolette(percorsoPdf) + " " + Virgolette(radice) + " 2>/dev/null";
    const bool fatto = Esegui(comando, nullptr) && wxFileExists(radice + ".png") &&
                       (radice + ".png" == percorsoPng || wxRenameFile(radice + ".png", percorsoPng));
    // A copy for a person to look at, where CORVANE_PNG names a folder.
    wxString cartella;
    if (fatto && wxGetEnv("CORVANE_PNG", &cartella)) {
        const wxString nome = ConNomeDellaProva(wxString::Format("%d.", pagina) + png.GetFullName());
        wxCopyFile(percorsoPng, wxFileName(cartella, nome).GetFullPath());
    }
    return fatto;
}

std::vector<wxString> crvTestPdf::CodiciBarre(const wxString& percorsoImmagine) {
    std::string uscita;
    // zbarimg exits 4 when it finds nothing: the empty list says so.
    Esegui("zbarimg --raw -q " + Virgolette(percorsoImmagine) + " 2>/dev/null", &uscita);
    std::vector<wxString> codici;
    wxStringTokenizer t(wxString::FromUTF8(uscita.data(), uscita.size()), "\n",
                        wxTOKEN_RET_EMPTY_ALL);
    while (t.HasMoreTokens()) {
        const wxString riga = t.GetNextToken();
        if (!riga.empty())
            codici.push_back(riga);
    }
    return codici;
}

bool crvTestPdf::Disegna(wxPrintout& printout, int pagina, const wxSize& carta, int dpi,
                         const wxString& percorsoPng) {
    const wxSize pixel(int(std::lround(carta.x / 25.4 * dpi)),
                       int(std::lround(carta.y / 25.4 * dpi)));
    wxBitmap foglio(pixel.x, pixel.y, 24);
    bool disegnata = false;
    {
        wxMemoryDC dc(foglio);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPPIPrinter(dpi, dpi);
        printout.SetPageSizePixels(pixel.x, pixel.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), pixel));
        printout.SetPageSizeMM(carta.x, carta.y);
        printout.OnPreparePrinting();
        int min = 1, max = 0, da = 1, a = 0;
        printout.GetPageInfo(&min, &max, &da, &a);
        if (printout.OnBeginDocument(pagina, pagina)) {
            disegnata = printout.OnPrintPage(pagina);
            printout.OnEndDocument();
        }
        printout.SetDC(nullptr);
    }
    if (!disegnata)
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return foglio.ConvertToImage().SaveFile(percorsoPng, wxBITMAP_TYPE_PNG);
}
