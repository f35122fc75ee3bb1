#include "main/RunProgram.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/AppSettings.h"
#include "app/ScriptRunner.h"
#include "app/TForm1.h"
#include "qt/LocaleNumbers.h"
#include "qt/MainWindow.h"
#include "qt/QtShell.h"
#include "main/RuntimeDir.h"

namespace geoskop {

namespace {

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    bool help = false;
    std::string error;
};

Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--script" || a == "--screenshot") && i + 1 < argc) {
            (a == "--script" ? o.script : o.screenshot) = argv[++i];
        } else if (a == "--script" || a == "--screenshot") {
            o.error = a + " needs a file name";
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        }
        // Anything else is left to Qt (-platform, -style ...).
    }
    return o;
}

AppSettings Settings()
{
    AppSettings s;
    s.programDir = QCoreApplication::applicationDirPath().toStdString();
    s.workingDir = QDir::currentPath().toStdString();
    s.aboutLink = GEOSKOP_ABOUT_LINK;
    s.version = GEOSKOP_VERSION;
    return s;
}

// Qt sets the process locale from the environment; the number texts of the core are
// written and read with the period whatever the user's locale, so keep C for numbers.
void KeepCNumbers()
{
    std::setlocale(LC_NUMERIC, "C");
}

int RunSession(const BuildVariant& variant, const std::string& file, int argc, char** argv)
{
    // A session needs fonts and images but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeDir();
    QGuiApplication app(argc, argv);
    KeepCNumbers();
    AppSettings settings = Settings();
    settings.numbers = NumberFormat::Fixed();
    if (file == "-") return RunScript(variant, std::cin, std::cout, settings);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // In the transcript's own form, so that whoever reads transcripts sees it too.
        std::string quoted;
        for (const char c : file) {
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        std::cout << "error \"cannot open the script " << quoted << "\"\n";
        return 2;
    }
    return RunScript(variant, in, std::cout, settings);
}

int RunWindow(const BuildVariant& variant, const std::optional<std::string>& screenshot, int argc, char** argv)
{
    EnsureRuntimeDir();
    QApplication app(argc, argv);
    KeepCNumbers();
    QApplication::setApplicationName(QString::fromUtf8(variant.programName));
    AppSettings settings = Settings();
    settings.numbers = LocaleNumbers(QLocale::system());

    QtShell shell;
    TForm1 form(variant, shell, settings);
    form.Start();
    MainWindow window(form);
    shell.AttachWindow(&window);
    // Maximised; where no window manager does that (a virtual display), the window takes
    // the screen's free area itself, and never less than its contents need.
    if (const QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();

    if (screenshot) {
        // Once the window has been laid out and painted, grab it and end.
        const QString path = QString::fromStdString(*screenshot);
        QTimer::singleShot(500, &window, [&window, path] {
            const bool saved = window.grab().save(path, "PNG");
            if (!saved) std::cerr << "cannot write " << path.toStdString() << "\n";
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}

}  // namespace

int RunProgram(Build build, int argc, char** argv)
{
    // Over the file-size limit a save must fail with its report and leave the old file,
    // not kill the program with a temporary file left beside the target.
    std::signal(SIGXFSZ, SIG_IGN);
    const BuildVariant& variant = BuildVariant::Of(build);
    const Options options = ParseOptions(argc, argv);
    if (!options.error.empty() || options.help) {
        std::ostream& out = options.help ? std::cout : std::cerr;
        if (!options.error.empty()) out << variant.programName << ": " << options.error << "\n";
        out << "usage: " << variant.programName << " [--script FILE|-] [--screenshot FILE.png]\n";
        return options.help ? 0 : 2;
    }
    if (options.script) return RunSession(variant, *options.script, argc, argv);
    return RunWindow(variant, options.screenshot, argc, argv);
}

}  // namespace geoskop
