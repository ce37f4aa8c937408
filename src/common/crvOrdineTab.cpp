#include "common/crvOrdineTab.h"
#include <wx/bookctrl.h>
#include <wx/sizer.h>
#include <wx/window.h>
#include <vector>

namespace {
// The windows of the sizer, in the order it lays them out.
void InOrdine(wxSizer* sizer, std::vector<wxWindow*>& finestre) {
    for (wxSizerItem* voce : sizer->GetChildren()) {
        if (voce->IsWindow())
            finestre.push_back(voce->GetWindow());
        else if (voce->IsSizer())
            InOrdine(voce->GetSizer(), finestre);
    }
}
} // namespace

void crvOrdineTab::ComeDisposto(wxWindow* finestra) {
    if (wxBookCtrlBase* schede = dynamic_cast<wxBookCtrlBase*>(finestra)) {
        for (size_t i = 0; i < schede->GetPageCount(); ++i)
            ComeDisposto(schede->GetPage(i));
        return;
    }
    if (wxSizer* sizer = finestra->GetSizer()) {
        std::vector<wxWindow*> ordine;
        InOrdine(sizer, ordine);
        // Each after the one before it among its siblings; a control that is no
        // sizer's keeps its place.
        wxWindow* precedente = nullptr;
        for (wxWindow* w : ordine) {
            if (w->GetParent() != finestra)
                continue;
            if (precedente)
                w->MoveAfterInTabOrder(precedente);
            precedente = w;
        }
    }
    for (wxWindow* figlio : finestra->GetChildren())
        if (figlio->GetSizer() || dynamic_cast<wxBookCtrlBase*>(figlio))
            ComeDisposto(figlio);
}
