// The pieces of the demo restaurant's start-up part, each in a file of its
// own: the master records the start form and the login read (company, users,
// cash desks, tax periods), the station's local files and the pictures the
// forms load. Every piece throws std::runtime_error (Spanish message) when it
// cannot write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_context.h"
#include "platform/paths/paths.h"
#include "tools/demo/demo.h"

namespace tools::demo::startup {

// The company's picture folder, relative to the working folder, and the floor
// background it names; the pictures are drawn there.
inline constexpr std::string_view kPictureFolder = "IMAGENES\\";
inline constexpr std::string_view kBackgroundPicture = "FONDO.BMP";
// The grey background the seat-count form and the seat picker name in their definitions.
inline constexpr std::string_view kSeatsBackgroundPicture = "Fondo Dorovov az Azirurizud.bmp";

// The cash desk whose switch hands the login straight to its fixed table, and
// that table's code (the floor part adds the table record).
inline constexpr std::string_view kCounterDesk = "02";
inline constexpr std::string_view kCounterTable = "BARRA";
// The waiter the desks give their fixed-table orders (the floor part adds him).
inline constexpr std::string_view kDeskWaiter = "001";

void addCompany(const platform::data::DataContext& data);
void addUsers(const platform::data::DataContext& data);
void addCashDesks(const platform::data::DataContext& data);
void addTaxPeriods(const DemoOptions& options, const platform::data::DataContext& data);
void writeStationFiles(const platform::data::StationPaths& paths);
void writePictures(const platform::data::StationPaths& paths);

// Writes the record images (each exactly the file's record length) into the
// data file, which exists already.
void writeRecords(const platform::data::DataContext& data, std::string_view file,
                  const std::vector<std::string>& images);

}  // namespace tools::demo::startup
