/*
 * Merges template and picture ids into one sorted list; an image lookup tries the templates first
 * and draws a picture only when none results.
 */
#include "practice/resource_pack.h"

#include <algorithm>

#include "practice/template_pack.h"
#include "practice/view_pictures.h"

namespace dw::practice {

std::vector<int> PackIds() {
    std::vector<int> ids = TemplateIds();
    for (int id : PictureIds()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

PixelImage PackImage(int id) {
    PixelImage image = CutTemplate(id);
    return image.IsEmpty() ? DrawPicture(id) : image;
}

}  // namespace dw::practice
