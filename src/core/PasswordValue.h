#pragma once
// The stored form of the start-up and pay passwords (Pass, KinPass). A password is stored as an Argon2id
// hash of its text with ASCII letters upper-cased (the checks ignore their case): a marker, the salt and the
// hash in hexadecimal. An empty value means no password. Any other value was stored by an earlier version as
// the password's text in reverse order; it is accepted and becomes a hash at the next save.

#include <string>
#include <string_view>

namespace zazeri {

// The stored form of a newly entered password ("" for none). Empty when hashing fails (out of memory).
std::string HashPassword(std::string_view password);
// The value to write: a hash stays, an empty value stays empty, an earlier version's value is hashed.
std::string HashedPasswordValue(std::string_view stored);
// True when the stored value carries the hash marker.
bool IsHashedPasswordValue(std::string_view stored);
// True when typed is the password of the stored value; an empty stored value lets everything pass.
bool CheckPassword(std::string_view stored, std::string_view typed);

}  // namespace zazeri
