// daubwise-cli learn: the learner watching the practice table on the
// virtual desktop while a scripted player plays it as a user would (daubs
// the called numbers at a user's pace, claims its bingos, presses the
// buttons of the screens between rounds, and brings about the dialogs the
// learner says it lacks).
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "practice/table_view.h"
#include "teach/game_learner.h"
#include "tools/daubwise-cli/cli_options.h"

namespace dw::cli {

struct LearnFigures {
    double virtualMinutes = 0;
    int answersTyped = 0;
    int picturesWritten = 0;
    bool complete = false;
    std::vector<std::string> missing;  // what the learner still lacks
};

// The user's answer to a question of the learner; a scripted user may read
// it off what the table shows.
using AnswerSource =
    std::function<std::string(const teach::LearnQuestion&, const practice::TableView& shown)>;

// Learns the table's look (options.theme) into `packFolder` until the pack
// is complete or `minutesAllowed` of play have passed.
LearnFigures LearnOnPracticeTable(const Options& options, const std::filesystem::path& packFolder,
                                  const AnswerSource& answer, double minutesAllowed,
                                  std::ostream& progress);

// daubwise-cli learn --desktop virtual: answers are read from `in`, one
// line each, after the question and the picture's file are printed.
int RunLearn(const Options& options, std::istream& in, std::ostream& out);

}  // namespace dw::cli
