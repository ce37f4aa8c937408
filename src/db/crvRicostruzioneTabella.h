#pragma once
#include <wx/string.h>
#include <vector>

class crvDatabase;

// A table made anew with another declaration, its rows kept, in eight statements: the
// rows are copied into a scratch table, the table emptied and dropped, made with its
// new declaration and filled from the scratch table, which is then emptied and dropped.
// (A table is emptied before it is dropped so that the upgrade window is drawn while
// its pages are freed.)
class crvRicostruzioneTabella {
public:
    crvRicostruzioneTabella(const wxString& tabella, const wxString& appoggio,
                            const wxString& creazioneAppoggio, const wxString& creazioneNuova);

    // The statements, in order.
    const std::vector<wxString>& Istruzioni() const { return m_istruzioni; }

    // How many of the statements the file shows done, from its own state: an earlier
    // version ran them one by one without a transaction, and may have stopped between
    // any two. Going on from there loses and doubles no row. -1 when the file stands in
    // none of the states the statements pass through (then none counts as done, and the
    // first one that fails stops the step). With the table already as the new
    // declaration makes it and no scratch table, all of them.
    int Fatte(crvDatabase& db) const;

private:
    // 1 when `tabella` holds no row, 0 when it holds some, -1 when it cannot be read.
    int Vuota(crvDatabase& db, const wxString& tabella) const;

    wxString m_tabella, m_appoggio, m_creazioneAppoggio, m_creazioneNuova;
    std::vector<wxString> m_istruzioni;
};
