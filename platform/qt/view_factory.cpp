// Control kind → view.
#include "platform/qt/view_factory.h"

#include "platform/qt/button_views.h"
#include "platform/qt/list_views.h"
#include "platform/qt/panel_views.h"
#include "platform/qt/text_views.h"

namespace platform::qt {

using platform::forms::Kind;

// Picks the factory function for a control's kind and hands it the control, parent and sink
// unchanged, so what the view does is decided by that function.
std::unique_ptr<ControlView> makeView(const platform::forms::Control& control, QWidget* parent, InputSink* sink) {
    switch (control.kind()) {
        case Kind::CommandButton: return makeCommandButtonView(control, parent, sink);
        case Kind::StaticText: return makeStaticTextView(control, parent, sink);
        case Kind::TextBox: return makeTextBoxView(control, parent, sink);
        case Kind::Image: return makeImageView(control, parent, sink);
        case Kind::ListView: return makeListViewView(control, parent, sink);
        case Kind::ComboBox: return makeComboBoxView(control, parent, sink);
        case Kind::ListBox: return makeListBoxView(control, parent, sink);
        case Kind::Frame: return makeFrameView(control, parent, sink);
        case Kind::OptionButton: return makeOptionView(control, parent, sink);
        case Kind::CheckBox: return makeCheckBoxView(control, parent, sink);
        case Kind::Calendar: return makeCalendarView(control, parent, sink);
        case Kind::GroupWindow: return makeGroupWindowView(control, parent, sink);
        // Listed as a case, with no default in the switch, so that a compiler can warn when a new
        // kind is not handled. Callers must expect the null pointer.
        case Kind::Timer: return nullptr;
    }
    // Reached only by a value outside the listed kinds.
    return nullptr;
}

// Every other kind counts as windowed here, timers included.
bool isWindowless(Kind kind) { return kind == Kind::StaticText || kind == Kind::Image; }

}  // namespace platform::qt
