#pragma once

#include <string>
#include <string_view>

/// The links that the store views open. Hosts, the developer id and the mail address come from
/// `KovServicesSettings`; a link that needs one of them throws while it is empty.
namespace Kovenza::Engine::Web::Api::Store::KovStoreLinks {

/// The store app's page of an app.
std::string GetAppPage(std::string_view applicationIdentifier);

/// The store's page of the makers' apps.
std::string GetMakersPage();

/// A mail to the makers whose subject names the app, its version and the platform. It is handed
/// over as it stands, unescaped.
std::string GetFeedbackMail();

}  // namespace Kovenza::Engine::Web::Api::Store::KovStoreLinks
