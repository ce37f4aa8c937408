#include "controls/crvDomandaSiNo.h"

crvDomandaSiNo::crvDomandaSiNo(const wxString& domanda, const wxString& titolo, long stile)
    : wxGenericMessageDialog(nullptr, domanda, titolo,
                             wxYES_NO | wxICON_QUESTION | wxCENTRE | stile) {
    // The Italian word, with its accent, as the toolkit's own box wrote it.
    SetYesNoLabels(wxString::FromUTF8("&Sì"), "&No");
    // The box is laid out at once, the icon the art provider gives for a question
    // beside the text, before it is shown.
    DoCreateMsgdialog();
}

int crvDomandaSiNo::ShowModal() {
    // Already laid out: shown as every dialog is.
    return wxMessageDialogBase::ShowModal();
}

bool crvDomandaSiNo::Si(const wxString& domanda, const wxString& titolo, long stile) {
    crvDomandaSiNo box(domanda, titolo, stile);
    return box.ShowModal() == wxID_YES;
}
