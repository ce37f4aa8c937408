#include "support/crvGuardiaStderr.h"
#include "support/crvLavoroFiglio.h"
#include <gtest/gtest.h>
#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// What GTK does when it is asked to redraw a strip of negative width: pixman reports it
// on stderr and draws nothing.
void RettangoloNegativo() {
    const cairo_rectangle_int_t rettangolo{0, 0, -138, 20};
    cairo_region_destroy(cairo_region_create_rectangle(&rettangolo));
}

const char* const kRapporto =
    "*** BUG *** In pixman_region32_init_rect: Invalid rectangle passed";
} // namespace

CRV_LAVORO_FIGLIO(RettangoloNegativoAltrove) {
    RettangoloNegativo();
    return 0;
}

// pixman's report reaches the test with where and what, once, whether this process or
// one it started wrote it; the rest of stderr is no report, a part of the watch's own
// question among it too.
TEST(crvGuardiaStderrTest, PixmanSReportIsSeenOnceWithWhereAndWhat) {
    crvGuardiaStderr::Segnalazioni();
    RettangoloNegativo();
    EXPECT_EQ(crvGuardiaStderr::Segnalazioni(), std::vector<std::string>{kRapporto});
    EXPECT_TRUE(crvGuardiaStderr::Segnalazioni().empty());

    const int stato = crvLavoroFiglio::Esegui("RettangoloNegativoAltrove", {});
    ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << stato;
    EXPECT_EQ(crvGuardiaStderr::Segnalazioni(), std::vector<std::string>{kRapporto});

    const char altro[] = "a BUG in words of its own\n\036crv-guardia\n";
    ASSERT_EQ(write(STDERR_FILENO, altro, sizeof altro - 1), ssize_t(sizeof altro - 1));
    EXPECT_TRUE(crvGuardiaStderr::Segnalazioni().empty());
}
