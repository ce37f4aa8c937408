// Test entry: a real toolkit application (GTK under Xvfb) around GoogleTest.
#include "app/crvApp.h"
#include "support/crvTestDialoghi.h"
#include <gtest/gtest.h>
#include <wx/init.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

crvApp& wxGetApp() { return *static_cast<crvApp*>(wxApp::GetInstance()); }

namespace {
void FallisciSuAsserzione(const wxString& file, int line, const wxString& func,
                          const wxString& cond, const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion " << cond.utf8_str() << " in " << func.utf8_str() << ": "
        << msg.utf8_str();
}

class crvTestApp : public crvApp {
public:
    bool OnInit() override { return true; } // no start-up dialog in tests
};

class ControlloLocale : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const char* sep = std::localeconv()->decimal_point;
        EXPECT_STREQ(sep, ".") << "the C numeric locale was changed";
    }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new crvTestApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FallisciSuAsserzione);
    std::setlocale(LC_NUMERIC, "C");
    crvTestDialoghi::Get().Register();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ControlloLocale);

    int rc = RUN_ALL_TESTS();

    crvTestDialoghi::Get().Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
