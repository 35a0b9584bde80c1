/*
 * Converts between the stored play speed and slider steps, using the step read from the settings
 * file, and supplies the label and the Default values.
 */
#include "settings/options_form.h"

#include "settings/settings_keys.h"

namespace dw {

int ReadPlaySpeedStep(const CConfig& config) {
    const int step = config.ReadInt(kOptionsSection, kPlaySpeedMinKey, kDefaultPlaySpeedMin);
    return step > 0 ? step : kDefaultPlaySpeedMin;
}

int PlaySpeedToSliderPosition(int playSpeed, int step) {
    // Needs a step other than 0, which ReadPlaySpeedStep ensures. With step 500, 1700 gives 3, and
    // 3 converts back to 1500.
    return playSpeed / step;
}

int SliderPositionToPlaySpeed(int position, int step) {
    // Widened before multiplying, because overflow of a plain int is undefined; a product too
    // large for int is then capped.
    const long long speed = static_cast<long long>(position) * step;
    return speed > 2147483647LL ? 2147483647 : static_cast<int>(speed);
}

std::string PlaySpeedLabel(int position) {
    return "Play Speed      " + std::to_string(position);
}

ProgramOptions DefaultOptionsKeepingPrediction(const ProgramOptions& current) {
    ProgramOptions defaults;
    defaults.nPredict = current.nPredict;
    return defaults;
}

}  // namespace dw
