// Never compiled: the lines scripts/check_record_offsets.sh --self-test reads.
// Each line marked "rejected" is one the check must name, each marked
// "accepted" one it must leave alone.

void recordOffsets() {
    status = record.bytes().substr(0, 1);                           // rejected
    status = record.bytes()[0];                                     // rejected
    status = record.text(Mesas::status);                            // accepted
}

void referenceCuts() {
    desk = id.substr(0, 2);                                         // rejected
    number = id_.substr(2);                                         // rejected
    desk = documentId.substr(0, std::min<std::size_t>(2, n));       // rejected
    desk = newId.substr(0, 2);                                      // rejected
    lastTwo = doc.reference.substr(8, 2);                           // rejected
    desk = header.code(FacturasT::documentId).substr(0, 2);         // rejected
    number = std::string(referencia07.view()).substr(2, 8);         // rejected
    number = key.substr(2, 8);                                      // rejected
    suffix = key.substr(10, 2);                                     // rejected
    date = header.text(FacturasT::dateAndId).substr(0, 8);          // accepted
    hours = time.substr(0, 2);                                      // accepted
    number = DocumentRef::fromStored(id).number();                  // accepted
}

void shownReferences() {
    shown = std::string(ref.substr(0, 2)) + "-" + std::string(ref.substr(2, 8));  // rejected
    shown = line.substr(0, 2) + "-" + line.substr(2);               // rejected
    caption = deskCode + "-" + next;                                // rejected
    caption = std::string(desk) + "-" + number;                     // rejected
    shown = DocumentRef(deskCode, next).shown();                    // accepted
    name = "COMANDAS\\" + deskCode + "-" + number;  // not a document reference (accepted)
    name = safeName(tableCode, 2) + "-" + safeName(time, 8);        // accepted
    printed = d.substr(6, 2) + "-" + d.substr(4, 2);                // accepted
}

void shownDates() {
    shown = d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4);        // rejected
    shown = std::string(d.substr(6, 2)) + "/" + std::string(d.substr(4, 2));     // rejected
    shown = platform::values::dateToDisplay(d, DateParts::AsStored);             // accepted
}
