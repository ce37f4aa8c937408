#pragma once
#include "registries/crvDestinatarioCliente.h"
#include "registries/crvDestinatarioFornitore.h"
#include <wx/panel.h>
#include <vector>

// Stands for a document editor waiting for a customer or a supplier: records what
// the chooser hands over.
class crvTestEditoreInAttesa : public wxPanel,
                               public crvDestinatarioCliente,
                               public crvDestinatarioFornitore {
public:
    explicit crvTestEditoreInAttesa(wxWindow* parent) : wxPanel(parent) {}
    void ImpostaCliente(const wxString& id, const wxString& nome) override {
        ricevuti.push_back(id + "|" + nome);
    }
    void ImpostaFornitore(const wxString& codice, const wxString& nome) override {
        ricevuti.push_back(codice + "|" + nome);
    }
    std::vector<wxString> ricevuti;
};
