#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <clocale>
#include <filesystem>

#include "raster/RuntimeDir.h"

#ifdef GEOSKOP_TEST_WIDGETS
#include <QApplication>
#endif

namespace geoskop::test {

std::string Ascii(const Canvas& canvas, int x0, int y0, int width, int height, const std::vector<Legend>& legend)
{
    std::string out;
    for (int y = y0; y < y0 + height; ++y) {
        if (y != y0) out += '\n';
        for (int x = x0; x < x0 + width; ++x) {
            const TColor c = canvas.Pixel(x, y);
            char ch = '?';
            for (const Legend& l : legend) {
                if (l.color == c) {
                    ch = l.ch;
                    break;
                }
            }
            out += ch;
        }
    }
    return out;
}

namespace {
std::filesystem::path& TempRoot()
{
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::string TempDir()
{
    static int counter = 0;
    if (TempRoot().empty()) {
        char pattern[] = "/tmp/geoskop-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        TempRoot() = made;
    }
    const auto dir = TempRoot() / std::to_string(++counter);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace geoskop::test

int main(int argc, char** argv)
{
    // Fonts and images need a GUI application object; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    geoskop::EnsureRuntimeDir();
#ifdef GEOSKOP_TEST_WIDGETS
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    // The application object takes the process locale from the environment; the program
    // itself keeps C for numbers, and so do its tests.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    if (!geoskop::test::TempRoot().empty()) {
        std::error_code ec;
        std::filesystem::remove_all(geoskop::test::TempRoot(), ec);
    }
    return rc;
}
