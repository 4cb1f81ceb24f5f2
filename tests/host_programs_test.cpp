// Whole hosts, each a process of its own that links the shared libraries.
#include <sys/wait.h>

#include <QImage>
#include <cstdlib>

#include "support/view_fixture.h"

namespace {

using namespace support;

/// Runs a program in `folder`, without a display, and answers its exit status.
int RunIn(const TempFolder& folder, const std::string& program, const std::string& arguments = "") {
    const std::string command = "cd '" + folder.Path() + "' && env -u DISPLAY '" + program + "' " + arguments;
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

TEST(HostPrograms, ACHostLoadsPagesAndCapturesAFolderWithAForeignName) {
    const TempFolder folder;
    CtPhantom().Write(folder / "测试 é");
    EXPECT_EQ(RunIn(folder, C_HOST_PROGRAM), 0);
    // Mesa leaks what the OpenGL probe has it set up.
    EXPECT_EQ(RunIn(folder, WITH_DISPLAY, "env LSAN_OPTIONS=detect_leaks=0 '" C_HOST_PROGRAM "'"), 0);
}

TEST(HostPrograms, TheExampleCapturesAFolder) {
    const TempFolder folder;
    CtPhantom().Write(folder / "ct");
    ASSERT_EQ(RunIn(folder, EXAMPLE_PROGRAM, "ct --view plain --size 640x480 --capture view.png"), 0);

    const QImage picture(QString::fromStdString(folder / "view.png"));
    ASSERT_EQ(picture.size(), QSize(640, 480));
    EXPECT_EQ(picture.pixel(500, 105), qRgb(255, 255, 255));  // the block
    EXPECT_LT(qGray(picture.pixel(320, 240)), 200);
}

TEST(HostPrograms, TheExampleSaysWhyItFails) {
    const TempFolder folder;
    CtPhantom().Write(folder / "ct");
    for (auto [arguments, reason] : {std::pair{". --capture view.png", "no DICOM images"},
                                     {"ct --view sideways --capture view.png", "sideways"},
                                     {"ct --capture missing/view.png", "missing/view.png"}}) {
        EXPECT_EQ(RunIn(folder, EXAMPLE_PROGRAM, std::string(arguments) + " 2>errors"), 1);
        EXPECT_NE(ReadFile(folder / "errors").find(reason), std::string::npos) << reason;
    }
}

}  // namespace
