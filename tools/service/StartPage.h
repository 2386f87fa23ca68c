#pragma once

#include <QString>

#include <optional>

namespace vindemar::standin {

/// The web start pages of the product titles. A page deciphers its query with the start-page key and
/// shows whom it would take in, and where to.
class StartPage {
public:
    /// Where the player's configuration says the start pages lie.
    static constexpr auto UrlPath = "/area1/";

    struct Shown {
        int status;
        QString html;
    };

    /// None unless the folder is one of the titles' folders of the copy.
    static std::optional<Shown> show(const QString& folder, const QString& name, const QString& data);
};

} // namespace vindemar::standin
