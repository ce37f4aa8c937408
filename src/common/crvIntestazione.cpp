#include "common/crvIntestazione.h"
#include "common/crvDisegnoStampa.h"
#include "app/crvApp.h"
#include "common/crvLogoPredefinito.h"
#include <wx/config.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <algorithm>

const wxRect crvIntestazione::RIQUADRO_LOGO(25, 14, 108, 40);

crvIntestazione crvIntestazione::DallaConfigurazione() {
    return crvIntestazione(wxGetApp().GetConfig());
}

crvIntestazione::crvIntestazione(const wxConfigBase* config) {
    wxString percorsoLogo;
    if (config) {
        for (int i = 0; i < RIGHE; ++i)
            m_righe[i] = config->Read(wxString::Format("intestazione/riga%d", i + 1), wxString());
        percorsoLogo = config->Read("intestazione/logo", wxString());
    }
    if (!percorsoLogo.empty() && wxFileName::FileExists(percorsoLogo)) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxLogNull silenzio; // an unreadable file falls back to the neutral picture
        wxImage letto;
        if (letto.LoadFile(percorsoLogo, wxBITMAP_TYPE_PNG) && letto.IsOk()) {
            m_logo = letto;
            m_logoPredefinito = false;
        }
    }
    if (m_logoPredefinito)
        m_logo = crvLogoPredefinito::Immagine();
}

const wxString& crvIntestazione::Riga(int n) const {
    static const wxString vuota;
    return (n >= 1 && n <= RIGHE) ? m_righe[n - 1] : vuota;
}

void crvIntestazione::DisegnaLogo(wxDC& dc, const wxRect& dove) const {
    if (!m_logo.IsOk() || dove.width <= 0 || dove.height <= 0)
        return;
    const int x0 = dc.LogicalToDeviceX(dove.x), y0 = dc.LogicalToDeviceY(dove.y);
    const int x1 = dc.LogicalToDeviceX(dove.x + dove.width);
    const int y1 = dc.LogicalToDeviceY(dove.y + dove.height);
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    if (!m_logoScalato.IsOk() || m_logoScalato.GetWidth() != w || m_logoScalato.GetHeight() != h)
        m_logoScalato = wxBitmap(m_logo.Scale(w, h, wxIMAGE_QUALITY_HIGH));

    // Draw in device units so the picture keeps the printer's resolution.
    double sx = 1, sy = 1, lx = 1, ly = 1;
    dc.GetUserScale(&sx, &sy);
    dc.GetLogicalScale(&lx, &ly);
    const wxPoint origine = dc.GetLogicalOrigin();
    dc.SetUserScale(1, 1);
    dc.SetLogicalScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
    dc.DrawBitmap(m_logoScalato, dc.DeviceToLogicalX(x0), dc.DeviceToLogicalY(y0), false);
    dc.SetLogicalOrigin(origine.x, origine.y);
    dc.SetLogicalScale(lx, ly);
    dc.SetUserScale(sx, sy);
}

void crvIntestazione::Disegna(wxDC& dc) const {
    DisegnaLogo(dc, RIQUADRO_LOGO);
    crvDisegnoStampa::ImpostaFont(dc, wxFont(wxFontInfo(12).Family(wxFONTFAMILY_ROMAN).Bold()));
    dc.SetTextForeground(*wxBLACK);
    // Each line within its room up to DESTRA and above the next line: a long one is
    // made smaller and wrapped there.
    crvDisegnoStampa::TestoNelRiquadro(dc, m_righe[0], wxRect(143, 35, DESTRA - 143, 20));
    crvDisegnoStampa::FontPunti(dc, 7);
    auto riquadro = [](int i) { return wxRect(25, 55 + PASSO * (i - 1), DESTRA - 25, PASSO); };
    bool ciascunaNelSuo = true;
    for (int i = 1; i < RIGHE && ciascunaNelSuo; ++i)
        ciascunaNelSuo = crvDisegnoStampa::EntraNelRiquadro(dc, m_righe[i], riquadro(i));
    if (ciascunaNelSuo) {
        for (int i = 1; i < RIGHE; ++i)
            crvDisegnoStampa::TestoNelRiquadro(dc, m_righe[i], riquadro(i));
        return;
    }
    // A line too long for its own room takes what the others leave: the lines one under
    // the other in their block, made smaller together. An empty line keeps its place
    // but after the last one there is nothing to keep.
    wxArrayString righe;
    int ultima = RIGHE - 1;
    while (ultima > 1 && m_righe[ultima].empty())
        --ultima;
    for (int i = 1; i <= ultima; ++i)
        righe.Add(m_righe[i]);
    crvDisegnoStampa::RigheIn(dc, righe, 25, 55, DESTRA - 25, PASSO, RIGHE - 1);
}
