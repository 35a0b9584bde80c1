// dialog_preview options [SETTINGS-FILE] | about
// Opens one dialog as the program shows it. Program Options edits the
// settings file given (OK writes it), or a copy of the defaults when none is
// given (OK then changes nothing on disk).
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "settings/program_options.h"
#include "ui/about/about_dialog.h"
#include "ui/options/options_dialog.h"
#include "ui/sound/sound_player.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "about") == 0) {
        dw::CAboutDlg about(QIcon(DAUBWISE_ICON_FILE));
        about.exec();
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "options") == 0) {
        dw::SoundPlayer player;
        dw::ProgramOptions options;
        if (argc >= 3) {
            const dw::CConfig config{std::filesystem::path(argv[2])};
            options.Load(config);
            const bool ok = dw::EditProgramOptions(options, config, player, nullptr);
            std::printf("%s\n", ok ? "OK" : "Cancel");
        } else {
            dw::COptionsDlg dialog(options, dw::CConfig("/nonexistent/RazurerIdoru.ini"), player);
            std::printf("%s\n", dialog.exec() == QDialog::Accepted ? "OK" : "Cancel");
        }
        return 0;
    }
    std::fprintf(stderr, "usage: dialog_preview options [SETTINGS-FILE] | about\n");
    return 2;
}
