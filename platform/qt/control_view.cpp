// What every view shares: geometry, visibility, enabled state, font, colours.
#include "platform/qt/control_view.h"

#include <QWidget>

#include "platform/forms/form.h"
#include "platform/qt/colours.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

// Position, size, tooltip and back style come from the fixed definition; visibility, enabled
// state, font size and colours are read live from the control at each call.
void ControlView::syncCommon(QWidget& widget, bool opaque) const {
    const auto& c = *control_;
    const auto& def = c.def();
    widget.setGeometry(def.left, def.top, def.width, def.height);
    widget.setVisible(c.visible());
    widget.setEnabled(c.enabled());
    widget.setToolTip(captionLines(def.tooltip));
    widget.setFont(windowsFont(def.font, c.fontSize()));
    // Both must agree: the view has to allow a filled background and the definition has to ask for
    // one.
    applyColours(widget, c.foreColor(), c.backColor(), opaque && def.backStyle == platform::forms::BackStyle::Opaque);
}

// The action is tied to the control's form, which the sink compares with the form the user may act
// on. Without a sink it is discarded unrun.
void ControlView::post(InputSink::Action action) const {
    if (sink_) sink_->post(&control_->form(), std::move(action));
}

}  // namespace platform::qt
