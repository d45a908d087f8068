#pragma once

#include <QString>

namespace vornelda::sites {

// The three shops. Their domains and the prefix of their home addresses are
// configuration of this installation and live only here.
inline constexpr const char* kDomainHu = "solventra.hu"; // Hungarian shop, Solventra
inline constexpr const char* kDomainSk = "brenovia.sk";  // Slovak shop, Brenovia
inline constexpr const char* kDomainCz = "calvetka.cz";  // Czech shop, Calvetka
inline constexpr const char* kUrlPrefix = "http://www.";

// The two addresses under which the office database server is reached on the
// LAN. A server elsewhere gets protocol compression and a long connect time-out.
inline constexpr const char* kLanAddress1 = "127.0.0.1";
inline constexpr const char* kLanAddress2 = "localhost";

} // namespace vornelda::sites
