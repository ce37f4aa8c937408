#pragma once
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"

// A main window with an open database in the test's folder, for the menu commands.
class crvTestFrame : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        frame = new crvFramePrincipale();
        frame->m_db = new crvDatabase();
        ASSERT_TRUE(frame->m_db->Apri(Percorso("archivio.crv")));
    }
    void TearDown() override {
        frame->Destroy();
        crvTestAmbiente::TearDown();
    }
    crvDatabase& Db() { return *frame->m_db; }

    crvFramePrincipale* frame = nullptr;
};
