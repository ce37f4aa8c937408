#pragma once
#include "app/crvFramePrincipale.h"
#include "db/crvDatabase.h"
#include "support/crvTestAmbiente.h"
#include "support/crvTestDatabase.h"

// A main window with a new database at the newest schema, for the menu commands.
class crvTestFrame : public crvTestAmbiente {
protected:
    void SetUp() override {
        crvTestAmbiente::SetUp();
        frame = new crvFramePrincipale();
        frame->m_db = crvTest::CreaDatabase(Percorso("archivio.crv")).release();
        ASSERT_NE(frame->m_db, nullptr);
    }
    void TearDown() override {
        frame->Destroy();
        crvTestAmbiente::TearDown();
    }
    crvDatabase& Db() { return *frame->m_db; }

    crvFramePrincipale* frame = nullptr;
};
