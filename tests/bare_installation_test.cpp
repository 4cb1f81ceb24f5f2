// The viewer in a folder that has lost the toolkit and every data file.
#include <cstdlib>
#include <filesystem>

#include "support/view_fixture.h"
#include "windowing/application.h"

namespace {

using namespace support;
namespace fs = std::filesystem;

class BareInstallation : public ViewTest {
protected:
    /// The library folder is where the window layer was loaded from, so the case runs again in a process that
    /// takes that library from an otherwise empty folder.
    void RunInBareFolder(const std::function<void()>& check) {
        if (std::getenv("BARE_INSTALLATION")) return check();
        fs::copy_file(windowing::LibraryFolder() / "libWindowing.so", folder / "libWindowing.so");
        const std::string command = "BARE_INSTALLATION=1 LD_LIBRARY_PATH='" + folder.Path() + "' '" +
                                    fs::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter=BareInstallation." +
                                    testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
};

TEST_F(BareInstallation, AComposedCaptureIsThePlainOne) {
    RunInBareFolder([&] {
        UseSettings("[General]\nCaptureScale=false\nOverlaySizeSmall=9\n");
        const View view = Show(CtPhantom());
        EXPECT_EQ(view.Capture(KVECaptureWholeView, {800, 600}), view.Screen());
    });
}

TEST_F(BareInstallation, AMissingColourTableLeavesThePreviousOne) {
    RunInBareFolder([&] {
        const View view = Show(CtPhantom());
        KV_SetLookupTable(view, KVELUTBWInverse);
        const Picture inverse = view.Capture();
        KV_SetLookupTable(view, KVELUTHotIron);
        EXPECT_EQ(view.Capture(), inverse);

        KVS_LookupTable lastRed{};
        lastRed.table[255].r = 255;
        KV_SetLookupTable2(view, lastRed);
        EXPECT_EQ(view.Capture().At(216, 32), (Rgb{255, 0, 0}));
    });
}

}  // namespace
