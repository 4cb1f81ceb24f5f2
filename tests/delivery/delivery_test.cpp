// The kit as a host's developer gets it: installed, and through the managed wrapper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/phantom.h"

namespace {

using namespace support;

class Delivery : public testing::Test {
protected:
    // The folder name has letters outside ASCII and is the one that the CMake host opens by a
    // relative path, so Run must start in the parent folder. The variables reach the commands
    // because the shell inherits this process's environment.
    Delivery() {
        CtPhantom().Write(folder / "测试 é");
        setenv("SOURCE", SOURCE_FOLDER, 1);
        setenv("BUILD", BUILD_FOLDER, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
    }

    /// Runs shell commands in the test's folder and answers what they print.
    std::string Run(const std::string& commands) {
        // The parentheses gather the output of all the commands in one file, which the next call
        // overwrites. A failing command ends the script through set -e and fails the test, yet the
        // output so far is still returned.
        const std::string script = "set -e; cd '" + folder.Path() + "'; (" + commands + ") >output";
        EXPECT_EQ(std::system(script.c_str()), 0) << commands;
        return ReadFile(folder / "output");
    }

    // Installs under one name and renames the folder, so that a path fixed at install time would
    // point nowhere.
    void InstallAndMove() { Run("cmake --install \"$BUILD\" --prefix first; mv first kit"); }

    TempFolder folder;
};

TEST_F(Delivery, ACHostBuildsThroughPkgConfig) {
    InstallAndMove();
    Run("cc -std=c11 -pedantic-errors -Wall -Werror \"$SOURCE/tests/c_host.c\" -o host"
        " $(PKG_CONFIG_PATH=$PWD/kit/lib/pkgconfig pkg-config --cflags --libs lumarex); ./host");
}

TEST_F(Delivery, ACppHostBuildsThroughCMakeAndFindsTheDataFiles) {
    InstallAndMove();
    Run("cmake -S \"$SOURCE/tests/delivery/cmake_host\" -B build -G Ninja -DCMAKE_PREFIX_PATH=$PWD/kit; "
        "ninja -C build");
    // The build ran in a call of its own, so this output holds the colour alone.
    EXPECT_EQ(Run("build/host"), "red");
    // Without its table file the host still runs, but prints a grey pixel.
    std::filesystem::remove_all(folder / "kit/lib/lumarex/Data");
    EXPECT_EQ(Run("build/host"), "grey");
}

TEST_F(Delivery, TheInstalledHeadersNeedNothingElse) {
    InstallAndMove();
    // Turns each header's path into an include line and compiles them all as one source read from
    // standard input.
    Run("find kit/include -name '*.h' | sed 's/.*/#include \"&\"/' | c++ -std=c++20 -I. -Ikit/include "
        "-fsyntax-only -xc++ -");
}

TEST_F(Delivery, TheLibrariesExportWhatTheirHeadersDeclare) {
    struct Case {
        std::string library, headers, count;
    };
    // The counts are exact, so a new export needs its number raised here as well as its
    // declaration.
    for (const auto& [library, headers, count] :
         {Case{"Lumarex", "lumarex", "206\n"}, {"PymDll", "pymdll", "86\n"}}) {
        Run("nm -D --defined-only -j \"$BUILD/lib/lib" + library +
            ".so\" | grep -vxE '__bss_start|_edata|_end' >exports");
        EXPECT_EQ(Run("wc -l <exports"), count);
        // Prints each exported name that the headers don't hold as a whole word. The echo also
        // keeps set -e from stopping at the first.
        EXPECT_EQ(Run("for name in $(cat exports); do grep -rqw $name \"$SOURCE/" + headers +
                      "/include\" || echo $name; done"),
                  "");
    }
}

class ManagedHost : public Delivery, public testing::WithParamInterface<const char*> {};

TEST_P(ManagedHost, Passes) {
    PetPhantom().Write(folder / "pet");
    Run(std::string("mono \"$BUILD/lib/ManagedChecks.exe\" ") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Wrapper, ManagedHost,
                         testing::Values("BindsEveryImport", "PagesAndCaptures", "ColourTablesArePlanar",
                                         "GettersAnswerAndStartAtZero", "PostsAMenuCommandForTheNextPump",
                                         "HearsARealDoubleClick"),
                         [](const auto& test) { return test.param; });

}  // namespace
