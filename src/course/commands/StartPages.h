#pragma once

#include <QString>

namespace vindemar {

/// Where the web start page of each product title lies. Installations differ, so both tables are
/// deployment settings: [titleFolders] and [titlePages], keyed by title number. What is not set there
/// comes from the tables that ship.
class StartPages {
public:
    static constexpr auto DefaultPage = "TMX-Start.php";

    /// The product folder of a title; null when the title has none. A setting with no value takes a
    /// shipped title out of the table.
    static QString folderOf(double title);
    /// The page that takes a learner into the title.
    static QString pageOf(double title);
};

} // namespace vindemar
