/*
 * Carries one flag through an opening: opened() clears it, answer() sets it, and closed() blanks
 * the answer item only while it is still clear; bind() comes first, since the others use the items
 * it binds.
 */
#include "forms/common/lookup_list.h"

#include "forms/common/campo_picture.h"
#include "platform/forms/control.h"
#include "platform/items/registry.h"
#include "records/items/startup.h"

namespace forms::common {

void LookupAnswer::bind(platform::forms::Context& context) {
    auto& items = context.service<platform::items::Registry>();
    campo_ = items.bind(records::items::kCampo);
    tamanoCampo_ = items.bind(records::items::kTamanoCampo);
    answer_ = items.bind(answerDecl_);
}

void LookupAnswer::opened(platform::forms::Control& accept, platform::forms::Control& exit) {
    answered_ = false;
    accept.setPictureFile(pictureInCampo(campo_, tamanoCampo_, "VISTOBUE.BMP"));
    exit.setPictureFile(pictureInCampo(campo_, tamanoCampo_, "SALIRP.BMP"));
}

void LookupAnswer::answer(std::string_view value) {
    answer_.set(value);
    // Set for a blank answer too, so after leave() closed() writes nothing more.
    answered_ = true;
}

void LookupAnswer::closed() {
    if (!answered_) answer_.set("");
}

}  // namespace forms::common
