// What teaching the game needs of the window: a panel that tells the user
// what to do, what was learned and what is still missing, and a question
// shown beside the picture it is about. The Qt window implements it; tests
// use a recording one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pixel_image.h"

namespace dw {

struct TeachProgress {
    // What the user does now ("Click on the game's logo, ...").
    std::string instruction;
    // What the last looks learned, oldest first (a few lines).
    std::vector<std::string> learned;
    // What the pack still lacks, each with how to bring it about.
    std::vector<std::string> missing;
    int picturesLearned = 0;
};

class TeachView {
public:
    virtual ~TeachView() = default;

    // Opens the teaching panel, or brings it up to date.
    virtual void ShowTeaching(const TeachProgress& progress) = 0;
    // Asks what the screen cannot tell, with the picture it is about. The
    // answer comes back through CRazurerIdoruDlg::OnTeachAnswer.
    virtual void AskTeachQuestion(std::string_view text, const PixelImage& picture) = 0;
    // Teaching ended: the panel and any question go.
    virtual void CloseTeaching() = 0;
};

}  // namespace dw
