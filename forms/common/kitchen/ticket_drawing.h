// What a kitchen ticket is drawn from, kept with it while it is in print
// (kitchen_in_print.h), so that it can be drawn again, under its number, for
// its lines as they are later (ticket_redraw.h): its header entries (1-100:
// the header, the number and whatever the job added, as the job filled them
// when it drew the number), the rules its item rows were made by, the desk's
// sizes and copies, the templates and the printer's headings. A ticket drawn
// again is rendered from these and nothing read anew but its lines, its
// table and its waiter, through the same rendering as when it was first
// drawn (ticketBytes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/kitchen/kitchen_items.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/printing/print_renderer.h"
#include "forms/common/printing/print_templates.h"
#include "forms/common/printing/print_values.h"

namespace forms::common {

struct TicketDrawing {
    struct Entry {
        int number = 0;
        bool literal = false;
        std::string text;  // trailing blanks dropped
    };
    std::vector<Entry> header;  // the entries before the items' that are not blank
    KitchenItemRules rules;
    KitchenSizes sizes;
    Templates templates;
    PrinterHeadings headings;
};

// The drawing of a ticket whose header and number are in `values`.
TicketDrawing ticketDrawing(const ValueTable& values, const KitchenItemRules& rules, const KitchenSizes& sizes,
                            const Templates& templates, const PrinterHeadings& headings);
// A kitchen value table holding the drawing's header entries alone.
ValueTable drawingValues(const TicketDrawing& drawing);
// The ticket's file bytes (lines ended by CR LF): the drawing's templates,
// sizes and headings rendered over `values`, which hold `items` item rows.
std::string ticketBytes(const TicketDrawing& drawing, const ValueTable& values, int items);

// The drawing as one byte string for the ticket's record, and back; nothing
// for bytes that do not read back as a drawing.
std::string drawingImage(const TicketDrawing& drawing);
std::optional<TicketDrawing> drawingFromImage(std::string_view image);

}  // namespace forms::common
