#include "db/crvFinestraAggiornamento.h"
#include "db/crvBarraAggiornamento.h"
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <poll.h>
#include <algorithm>
#include <vector>

namespace {
crvFinestraAggiornamento::Osservatore& OsservatoreAttuale() {
    static crvFinestraAggiornamento::Osservatore osservatore;
    return osservatore;
}

// Well under the quarter of a second past which a window reads as frozen.
std::chrono::milliseconds& IntervalloAttuale() {
    static std::chrono::milliseconds intervallo{100};
    return intervallo;
}
crvFinestraAggiornamento*& Aperta() {
    static crvFinestraAggiornamento* aperta = nullptr;
    return aperta;
}
std::chrono::steady_clock::time_point& InizioAttuale() {
    static std::chrono::steady_clock::time_point inizio;
    return inizio;
}
} // namespace

const char* const crvFinestraAggiornamento::TESTO_INIZIO = "Inizio aggiornamento";

// A child of the main window, so that a window manager keeps it in front of it.
crvFinestraAggiornamento::crvFinestraAggiornamento(const wxString& testo)
    : m_dialogo(new wxProgressDialog("Aggiornamento DB", testo, 100,
                                     wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                     wxPD_APP_MODAL | wxPD_AUTO_HIDE)),
      m_testo(testo), m_testoInAttesa(testo), m_disegno(std::chrono::steady_clock::now()),
      m_ultimoDisegno(m_disegno) {
    wxGauge* nativa = nullptr;
    for (wxWindow* figlio : m_dialogo->GetChildren()) {
        if (auto* barra = dynamic_cast<wxGauge*>(figlio))
            nativa = barra;
        if (auto* messaggio = dynamic_cast<wxStaticText*>(figlio))
            if (!m_messaggio && messaggio->GetLabel() == m_testo)
                m_messaggio = messaggio;
    }
    // The dialog keeps setting its own gauge, hidden; the bar shown is the program's.
    if (nativa && nativa->GetContainingSizer()) {
        m_barra = new crvBarraAggiornamento(m_dialogo.get(), nativa->GetRange(), nativa->GetSize());
        nativa->GetContainingSizer()->Replace(nativa, m_barra);
        nativa->Hide();
        m_dialogo->Layout();
    }
    m_dialogo->Bind(wxEVT_PAINT, [this](wxPaintEvent& evento) {
        ++m_pitture;
        evento.Skip();
    });
    Aperta() = this;
    AttendiPrimaPittura();
}

void crvFinestraAggiornamento::AttendiPrimaPittura() {
    // The X server (and a window manager) maps a new window a moment after it is
    // shown; a drawing before that paints nothing, and the next one comes only an
    // interval later, inside the backup: the window would come up late.
    const int prima = m_pitture;
    InizioAttuale() = std::chrono::steady_clock::now();
    wxStopWatch attesa;
    while (m_pitture == prima && attesa.Time() < 500) {
        if (wxEventLoopBase* ciclo = wxEventLoopBase::GetActive())
            ciclo->YieldFor(wxEVT_CATEGORY_UI);
        if (m_pitture == prima)
            wxMilliSleep(2);
    }
    m_disegno = m_ultimoDisegno = std::chrono::steady_clock::now();
    Disegnato(0, m_testo);
}

crvFinestraAggiornamento::~crvFinestraAggiornamento() {
    if (Aperta() == this)
        Aperta() = nullptr;
}

void crvFinestraAggiornamento::RavvivaAperta() {
    if (Aperta())
        Aperta()->Ravviva();
}

void crvFinestraAggiornamento::DisegnaAttesaAperta() {
    if (Aperta() && Aperta()->m_inAttesa)
        Aperta()->DisegnaInAttesa(true);
}

void crvFinestraAggiornamento::Disegnato(int valore, const wxString& testo) {
    m_testo = testo;
    if (OsservatoreAttuale())
        OsservatoreAttuale()(*m_dialogo, valore, testo);
}

void crvFinestraAggiornamento::Mostra(int valore, const wxString& testo) {
    // What the window shows already (the text it was made with, say) waits for nothing.
    if (testo == m_testo && m_barra && !m_barra->IsPulsata() && m_barra->Valore() == valore) {
        m_inAttesa = false;
        m_testoInAttesa = testo;
        return;
    }
    m_testoInAttesa = testo;
    m_valoreInAttesa = valore;
    m_inAttesa = true;
    // Texts that follow each other within the beat are replaced before anyone could
    // read them: only the one that stands is drawn, by the next chance past the beat.
    if (std::chrono::steady_clock::now() - m_ultimoDisegno >= Battito() ||
        valore >= m_dialogo->GetRange() || NonEntra(testo))
        DisegnaInAttesa(true);
}

void crvFinestraAggiornamento::DisegnaInAttesa(bool traLeIstruzioni) {
    const wxString testo = m_testoInAttesa;
    const int valore = m_valoreInAttesa;
    m_inAttesa = false;
    const auto ora = std::chrono::steady_clock::now();
    InizioAttuale() = ora;
    // Only what the user sees change counts as the window moving.
    if (testo != m_testo || (m_barra && (m_barra->IsPulsata() || m_barra->Valore() != valore)))
        m_disegno = ora;
    m_ultimoDisegno = ora;
    // A bar that moved to and fro goes back to the value, even an unchanged one.
    if (m_barra)
        m_barra->ImpostaValore(valore);
    // Inside a statement a text with room in the window (one without is drawn when
    // given, see Mostra).
    Allarga(testo, traLeIstruzioni);
    if (!traLeIstruzioni)
        DisegnaSoloLei();
    else if (valore >= m_dialogo->GetRange())
        m_dialogo->Update(valore, testo); // which hides the window
    else
        DisegnaTutta(); // the dialog's own Update would lay the text out and paint again
    Disegnato(valore, testo);
}

bool crvFinestraAggiornamento::NonEntra(const wxString& testo) const {
    if (!m_messaggio || m_messaggio->GetLabel() == testo)
        return false;
    wxSizer* disposizione = m_dialogo->GetSizer();
    wxSizerItem* voce = disposizione ? disposizione->GetItem(m_messaggio, true) : nullptr;
    int bordi = 0;
    if (voce)
        bordi = voce->GetBorder() *
                (((voce->GetFlag() & wxLEFT) ? 1 : 0) + ((voce->GetFlag() & wxRIGHT) ? 1 : 0));
    // A few pixels to spare: taken for one that has no room, a text is only drawn sooner.
    const int margine = 4;
    return m_messaggio->GetTextExtent(testo).x + bordi + margine > m_dialogo->GetClientSize().x;
}

void crvFinestraAggiornamento::Allarga(const wxString& testo, bool cresce) {
    if (!m_messaggio || m_messaggio->GetLabel() == testo)
        return;
    // Wider only, never narrower: a text the window has room for is laid out in it.
    // Fitting the window to each longer text, as the dialog's own Update does, made it
    // narrower and wider again from text to text, each time waiting for the X server.
    m_messaggio->SetLabel(testo);
    wxSizer* disposizione = m_dialogo->GetSizer();
    const int serve = disposizione ? disposizione->ComputeFittingWindowSize(m_dialogo.get()).x
                                   : m_dialogo->GetBestSize().x;
    if (!cresce || serve <= m_dialogo->GetSize().x) {
        m_dialogo->Layout();
        return;
    }
    m_dialogo->Fit();
    // The window gets its new size only once the X server (and a window manager) has
    // given it: drawn before, the grown part would stay blank, and the manager's frame
    // at the old size, until the next drawing, which a long step may put far off.
    const int voluta = m_dialogo->GetClientSize().x;
    GtkWidget* finestra = m_dialogo->GetHandle();
    wxStopWatch attesa;
    while (finestra && attesa.Time() < 500) {
        if (wxEventLoopBase* ciclo = wxEventLoopBase::GetActive())
            ciclo->YieldFor(wxEVT_CATEGORY_UI);
        GdkWindow* gdk = gtk_widget_get_window(finestra);
        if (gdk && gdk_window_get_width(gdk) >= voluta &&
            gtk_widget_get_allocated_width(finestra) >= voluta)
            break;
        wxMilliSleep(2);
    }
}

void crvFinestraAggiornamento::DisegnaTutta() {
    m_dialogo->Refresh();
    m_dialogo->Update();
    // The input too, as the dialog's own Update takes it: a click on the disabled main
    // window is dropped now, not handled once the upgrade is over.
    if (wxEventLoopBase* ciclo = wxEventLoopBase::GetActive())
        ciclo->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

// Runs inside a statement, from SQLite's progress handler, or inside a row loop of a
// step. A turn of the event loop here, even one limited to drawing events
// (YieldFor(wxEVT_CATEGORY_UI)), would dispatch every GLib source that is ready: the
// toolkit's timers (wxTimer), idle calls, the program's queued calls (CallAfter,
// QueueEvent: a list's reload runs SQL), watched descriptors. Any of them could reach
// the database in the middle of the statement. So no source is dispatched: the X
// server's events are read, which marks what was uncovered to be drawn again (and
// answers a window manager's ping), and are queued again, in order, for the event
// loop to handle after the upgrade (but for this window's new size, see below); then
// only this window is painted, whole, by its own widgets and its bar. Neither runs any
// other code of the program.
void crvFinestraAggiornamento::DisegnaSoloLei() {
    GdkDisplay* schermo = gdk_display_get_default();
    LeggiEventiX();
    const int prima = m_pitture;
    m_dialogo->Refresh();
    m_dialogo->Update(); // paints now, without the event loop
    // Once the window has asked for another size (a text of another length: GTK itself
    // makes the window wider when the text needs it), GTK paints it no more until the
    // X server's answer has been handled. On a loaded machine that answer may come
    // after this drawing: it is waited for, briefly, so that the drawing paints.
    GdkWindow* propria = gtk_widget_get_window(m_dialogo->GetHandle());
    if (m_pitture == prima && !m_attesaVana && schermo && GDK_IS_X11_DISPLAY(schermo) &&
        propria && gdk_window_is_viewable(propria)) {
        Display* x = GDK_DISPLAY_XDISPLAY(schermo);
        wxStopWatch attesa;
        while (m_pitture == prima && attesa.Time() < ATTESA_RISPOSTA_MS) {
            if (!XPending(x)) {
                pollfd p{ConnectionNumber(x), POLLIN, 0};
                poll(&p, 1, int(std::max(1L, ATTESA_RISPOSTA_MS - attesa.Time())));
            }
            LeggiEventiX();
            m_dialogo->Update();
        }
        // Held for another reason: the next drawings do not wait again until one paints.
        m_attesaVana = m_pitture == prima;
    } else if (m_pitture != prima) {
        m_attesaVana = false;
    }
    // and the X server gets the drawing now, not at the next read of its events
    if (schermo)
        gdk_display_flush(schermo);
}

void crvFinestraAggiornamento::LeggiEventiX() {
    GdkDisplay* schermo = gdk_display_get_default();
    if (!schermo)
        return;
    GdkWindow* propria = gtk_widget_get_window(m_dialogo->GetHandle());
    std::vector<GdkEvent*> letti;
    while (GdkEvent* evento = gdk_display_get_event(schermo))
        letti.push_back(evento);
    for (GdkEvent* evento : letti) {
        // The X server's answer to the window's own new size is handled at once (GTK
        // paints the window again only then); it runs only the dialog's own layout.
        if (evento->type == GDK_CONFIGURE && evento->any.window == propria)
            gtk_main_do_event(evento);
        else
            gdk_display_put_event(schermo, evento);
        gdk_event_free(evento);
    }
}

void crvFinestraAggiornamento::Attendi(const wxString& testo) {
    InizioAttuale() = std::chrono::steady_clock::now();
    m_inAttesa = false;
    m_testoInAttesa = testo;
    Allarga(testo, true);
    if (m_barra)
        m_barra->Avanza();
    m_dialogo->Pulse(testo);
    DisegnaTutta();
    m_disegno = m_ultimoDisegno = std::chrono::steady_clock::now();
    Disegnato(-1, testo);
}

void crvFinestraAggiornamento::Ravviva() {
    const auto ora = std::chrono::steady_clock::now();
    if (m_inAttesa) {
        if (ora - m_ultimoDisegno >= Battito())
            DisegnaInAttesa(false);
        return;
    }
    if (ora - m_disegno < IntervalloAttuale())
        return;
    InizioAttuale() = ora;
    // Not the dialog's own Pulse: that would also take the user's clicks and keys,
    // in the middle of a statement.
    if (m_barra)
        m_barra->Avanza();
    m_disegno = m_ultimoDisegno = ora;
    DisegnaSoloLei();
    Disegnato(-1, m_testo);
}

std::chrono::milliseconds crvFinestraAggiornamento::Intervallo() {
    return IntervalloAttuale();
}

void crvFinestraAggiornamento::ImpostaIntervallo(std::chrono::milliseconds intervallo) {
    IntervalloAttuale() = intervallo;
}

std::chrono::milliseconds crvFinestraAggiornamento::Battito() {
    return std::min(BATTITO, IntervalloAttuale());
}

std::chrono::steady_clock::time_point crvFinestraAggiornamento::InizioDisegno() {
    return InizioAttuale();
}

void crvFinestraAggiornamento::ImpostaOsservatore(Osservatore osservatore) {
    OsservatoreAttuale() = std::move(osservatore);
}
