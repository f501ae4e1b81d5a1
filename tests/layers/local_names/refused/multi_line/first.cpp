namespace {

std::string twice(std::string_view text,
                  char separator) {
    return std::string(text) + separator + std::string(text);
}

}  // namespace
