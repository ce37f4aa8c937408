#include "accounts/crvPanelAppuntamenti.h"
#include "app/crvFramePrincipale.h"
#include "app/crvLinguaItaliana.h"
#include "app/crvPanelPrincipale.h"
#include "support/crvTestDatabase.h"
#include "support/crvTestDialoghi.h"
#include "support/crvTestEventi.h"
#include "support/crvTestFinestra.h"
#include "support/crvTestPdf.h"
#include "warehouse/crvProcessoProva.h"
#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>
#include <wx/anybutton.h>
#include <wx/calctrl.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The text a button shows: its label widget's, without the mnemonic mark.
std::string TestoPulsante(GtkWidget* w) {
    if (!w)
        return "(none)";
    if (GTK_IS_LABEL(w))
        return gtk_label_get_text(GTK_LABEL(w));
    std::string trovato;
    if (GTK_IS_CONTAINER(w)) {
        GList* figli = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* f = figli; f && trovato.empty(); f = f->next)
            trovato = TestoPulsante(GTK_WIDGET(f->data));
        g_list_free(figli);
    }
    return trovato;
}

// What the visible dialog of the wanted kind shows on the buttons of these answers,
// read from inside its own main loop; then the dialog is closed with the first one.
struct LetturaDialogo {
    LetturaDialogo(GType t, std::vector<int> r) : tipo(t), risposte(std::move(r)) {}
    GType tipo;
    std::vector<int> risposte;
    std::map<int, std::string> testi;
    std::string titolo;
    gint64 scadenza = 0;
};

gboolean LeggiEChiudi(gpointer dati) {
    auto* l = static_cast<LetturaDialogo*>(dati);
    GtkWidget* dialogo = nullptr;
    GList* finestre = gtk_window_list_toplevels();
    for (GList* f = finestre; f; f = f->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(f->data, l->tipo) && gtk_widget_get_visible(GTK_WIDGET(f->data)))
            dialogo = GTK_WIDGET(f->data);
    g_list_free(finestre);
    if (!dialogo)
        return g_get_monotonic_time() < l->scadenza ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    for (int r : l->risposte)
        l->testi[r] = TestoPulsante(gtk_dialog_get_widget_for_response(GTK_DIALOG(dialogo), r));
    if (const char* t = gtk_window_get_title(GTK_WINDOW(dialogo)))
        l->titolo = t;
    gtk_dialog_response(GTK_DIALOG(dialogo), l->risposte.front());
    return G_SOURCE_REMOVE;
}

void LeggiAllApertura(LetturaDialogo& l) {
    l.scadenza = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    g_timeout_add(50, LeggiEChiudi, &l);
}

class crvLinguaItalianaFiglio : public crvTestFinestra {};

class crvCalendarioItalianoFiglio : public crvTestAmbiente {};

// What a GTK widget draws, as the words of a PDF page: the widget is drawn on a PDF
// surface, which keeps the text that Pango lays out, and read back with pdftotext.
wxString TestoDisegnato(GtkWidget* w, const wxString& percorsoPdf) {
    const int larghezza = gtk_widget_get_allocated_width(w);
    const int altezza = gtk_widget_get_allocated_height(w);
    if (larghezza < 2 || altezza < 2)
        return "(not laid out)";
    cairo_surface_t* s = cairo_pdf_surface_create(percorsoPdf.utf8_str(), larghezza, altezza);
    cairo_t* cr = cairo_create(s);
    gtk_widget_draw(w, cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    const std::vector<crvPaginaPdf> pagine = crvTestPdf::Leggi(percorsoPdf);
    return pagine.empty() ? wxString("(no page)") : pagine.front().Testo();
}

void AttendiEventi() {
    for (int i = 0; i < 5; ++i) {
        crvTest::SvuotaEventi();
        wxYield();
    }
}

} // namespace

// Started with LANG=C by the test below, in a process of its own: the whole process
// must come up Italian, as the program does under an English or C locale.
TEST_F(crvLinguaItalianaFiglio, DISABLED_TestiItalianiSottoUnLocaleC) {
    ASSERT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C") << "not started under LC_ALL=C";
    ASSERT_TRUE(crvLinguaItaliana::Imposta()) << "the Italian locale is missing";
    // Numbers stay as they were.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(wxString::Format("%.2f", 1234.5), "1234.50");
    double letto = 0;
    EXPECT_TRUE(wxString("2.5").ToDouble(&letto));
    EXPECT_EQ(letto, 2.5);

    // The real boxes, shown by GTK: the box hook of the tests is set aside meanwhile.
    crvTestDialoghi::Get().Unregister();
    LetturaDialogo conferma{GTK_TYPE_MESSAGE_DIALOG, {GTK_RESPONSE_NO, GTK_RESPONSE_YES}};
    LeggiAllApertura(conferma);
    int risposta = wxMessageBox("Sei sicuro di voler eliminare la fattura selezionata?",
                                "Richiesta conferma", wxYES_NO, m_finestra);
    LetturaDialogo annulla{GTK_TYPE_MESSAGE_DIALOG, {GTK_RESPONSE_CANCEL, GTK_RESPONSE_OK}};
    LeggiAllApertura(annulla);
    wxMessageBox("Prova", "Prova", wxOK | wxCANCEL, m_finestra);
    LetturaDialogo file{GTK_TYPE_FILE_CHOOSER_DIALOG, {GTK_RESPONSE_CANCEL, GTK_RESPONSE_ACCEPT}};
    LeggiAllApertura(file);
    {
        wxFileDialog dialogo(m_finestra, "Scelta DB", wxEmptyString, wxEmptyString, "*.crv",
                             wxFD_SAVE);
        dialogo.ShowModal();
    }
    crvTestDialoghi::Get().Register();
    EXPECT_EQ(risposta, wxNO);
    EXPECT_EQ(conferma.testi[GTK_RESPONSE_YES], "Sì");
    EXPECT_EQ(conferma.testi[GTK_RESPONSE_NO], "No");
    EXPECT_EQ(annulla.testi[GTK_RESPONSE_CANCEL], "Annulla");
    EXPECT_EQ(file.testi[GTK_RESPONSE_CANCEL], "Annulla");
    EXPECT_EQ(file.testi[GTK_RESPONSE_ACCEPT], "Salva");

    // GTK's print dialog: its own buttons.
    GtkWidget* stampa = gtk_print_unix_dialog_new(nullptr, nullptr);
    EXPECT_EQ(TestoPulsante(gtk_dialog_get_widget_for_response(GTK_DIALOG(stampa),
                                                               GTK_RESPONSE_CANCEL)),
              "Annulla");
    EXPECT_EQ(TestoPulsante(gtk_dialog_get_widget_for_response(GTK_DIALOG(stampa),
                                                               GTK_RESPONSE_OK)),
              "Stampa");
    gtk_widget_destroy(stampa);

    // The calendar of the appointments, built now, takes its month and day names from
    // the C library's time category, as GTK's calendar does.
    wxCalendarCtrl* calendario =
        new wxCalendarCtrl(m_pannello, wxID_ANY, wxDateTime(15, wxDateTime::Dec, 2026));
    m_finestra->Show();
    wxYield();
    EXPECT_EQ(calendario->GetDate().GetMonth(), wxDateTime::Dec);
    EXPECT_STREQ(nl_langinfo(ALTMON_12), "dicembre");
    EXPECT_STREQ(nl_langinfo(ABDAY_2), "lun");
    EXPECT_EQ(wxDateTime::GetMonthName(wxDateTime::Dec), "dicembre");
}

// Started with LANG=C by the test below: the appointments calendar, as the home
// button opens it in the program's main window, draws its month and days in Italian.
TEST_F(crvCalendarioItalianoFiglio, DISABLED_IlCalendarioDegliAppuntamentiMostraDicembre) {
    ASSERT_STREQ(std::setlocale(LC_TIME, nullptr), "C") << "not started under LC_ALL=C";
    ASSERT_TRUE(crvLinguaItaliana::Imposta()) << "the Italian locale is missing";
    std::unique_ptr<crvDatabase> db = crvTest::CreaDatabase(Percorso("archivio.crv"));
    ASSERT_TRUE(db);
    crvFramePrincipale* f = new crvFramePrincipale();
    f->m_db = db.get();
    f->SetSize(1280, 1000);
    f->Show();
    wxAnyButton* pulsante = wxDynamicCast(
        f->m_panelPrincipale->FindWindow(crvPanelPrincipale::ID_APPUNTAMENTI), wxAnyButton);
    ASSERT_TRUE(pulsante);
    crvTest::PremiPulsante(pulsante);
    AttendiEventi();
    ASSERT_TRUE(f->m_panelAppuntamenti);
    wxCalendarCtrl* calendario = f->m_panelAppuntamenti->Calendario();
    calendario->SetDate(wxDateTime(15, wxDateTime::Dec, 2026));
    AttendiEventi();
    GtkWidget* gtk = calendario->GetHandle();
    ASSERT_TRUE(GTK_IS_CALENDAR(gtk));
    guint anno = 0, mese = 0, giorno = 0;
    gtk_calendar_get_date(GTK_CALENDAR(gtk), &anno, &mese, &giorno);
    EXPECT_EQ(mese, 11u);

    const wxString testo = TestoDisegnato(gtk, Percorso("calendario.pdf"));
    EXPECT_NE(testo.Find("dicembre"), wxNOT_FOUND) << testo;
    EXPECT_NE(testo.Find("2026"), wxNOT_FOUND) << testo;
    for (const char* g : {"lun", "mar", "mer", "gio", "ven", "sab", "dom"})
        EXPECT_NE(testo.Find(g), wxNOT_FOUND) << g << " in " << testo;
    EXPECT_EQ(testo.Find("December"), wxNOT_FOUND) << testo;
    EXPECT_EQ(testo.Find("Mon"), wxNOT_FOUND) << testo;

    f->m_db = nullptr;
    f->Destroy();
    crvTest::SvuotaEventi();
}

namespace {
// The program's process under a C locale (the test runner's own is C.UTF-8, and the
// language can be set only once a process): a child of this test program, as the
// program starts, running the tests that filtro names.
void SottoUnLocaleC(const std::string& filtro) {
    crvProcessoProva figlio({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                             "--gtest_filter=" + filtro},
                            {{"LANG", "C"}, {"LC_ALL", "C"}, {"LANGUAGE", ""},
                             {"LC_MESSAGES", ""}, {"LC_TIME", ""},
                             {"CORVANE_TEST_LOCALE_C", "1"}});
    ASSERT_TRUE(figlio.Avviato());
    figlio.Ingresso(std::string());
    const int codice = figlio.Attendi(120000);
    const std::string& uscita = figlio.Uscita();
    EXPECT_EQ(codice, 0) << uscita;
    EXPECT_NE(uscita.find("[  PASSED  ] 1 test"), std::string::npos) << uscita;
}
} // namespace

TEST(crvLinguaItaliana, UnProcessoSottoLocaleCParlaItaliano) {
    SottoUnLocaleC("crvLinguaItalianaFiglio.DISABLED_TestiItalianiSottoUnLocaleC");
}

TEST(crvLinguaItaliana, IlCalendarioSottoLocaleCMostraIMesiInItaliano) {
    SottoUnLocaleC("crvCalendarioItalianoFiglio.DISABLED_*");
}
